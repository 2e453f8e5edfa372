// A stored list of targets, each a scene node and a method name. Invoking the signal calls the method of that name
// on every described component of each live target node, with or without one argument. Removals made while the
// signal is being invoked wait until it has finished with the list.
#pragma once

#include "engine/describe/type_of.h"
#include "engine/scene/node.h"

#include <optional>

namespace tidelark::Tarsel {

struct SignalTarget {
    SignalTarget() = default;
    SignalTarget(Handle<Node> sceneNode, std::string method)
        : sceneNode(std::move(sceneNode)), method(std::move(method)) {}

    Handle<Node> sceneNode;
    std::string method;
};

class Signal {
public:
    /// A signal whose receivers take a `type`, or nothing when it is null.
    static Signal Create(const Type* type);
    template <class T>
    static Signal Create() {
        return Create(&typeOf<T>());
    }
    static Signal CreateVoid() { return Create(nullptr); }

    /// What a receiver throws is reported, and the other targets are still called.
    void Invoke();
    template <class T>
    void Invoke(const T& value) {
        invoke(&typeOf<T>(), &value);
    }

    /// In the authoring editor, a node without a fitting receiver is not added.
    void AddTarget(const Handle<Node>& sceneNode, std::string method);
    /// Matches the method's name exactly, letter case included.
    void RemoveTarget(const Handle<Node>& sceneNode, std::string_view method);
    /// An empty node matches the targets whose nodes were destroyed.
    void RemoveTarget(const Handle<Node>& sceneNode);
    void RemoveAllTargets();

    /// Absent for a signal that was neither created nor loaded.
    std::optional<std::vector<SignalTarget>> targets;
    /// The name of the receivers' argument type; absent when they take none.
    std::optional<std::string> argType;

private:
    void invoke(const Type* valueType, const void* value);
    bool invoking() const { return invokeGuard > 0; }
    void flushPendingRemovals();
    template <class Matches>
    void removeWhere(Matches matches);

    /// Deep while a receiver invokes the signal again.
    int invokeGuard = 0;
    std::vector<int32_t> indicesToRemove;
};

/// What runs queued work for the current thread, where something has set one. The engine itself sets none.
class SynchronizationContext {
public:
    virtual ~SynchronizationContext() = default;
    virtual void Post(std::function<void()> action) = 0;

    static SynchronizationContext* Current();
    static void SetSynchronizationContext(SynchronizationContext* context);
};

/// Runs a block with no synchronisation context on the current thread:
///
///     const auto scope = NoSynchronizationContextScope::Enter();
struct NoSynchronizationContextScope {
    struct [[nodiscard]] Disposable {
        explicit Disposable(SynchronizationContext* held) : synchronizationContext(held) {}
        Disposable(const Disposable&) = delete;
        Disposable& operator=(const Disposable&) = delete;
        ~Disposable() { Dispose(); }

        /// Puts back the context that was there at Enter. Once only.
        void Dispose();

    private:
        SynchronizationContext* synchronizationContext;
        bool disposed = false;
    };

    static Disposable Enter();
};

} // namespace tidelark::Tarsel
