// Running an action on the main thread from any thread, queued for the next frame or at once, and optionally waiting
// for it. The queue is drained once a frame by a component on the "Singletons" node.
#pragma once

#include "core_shelf/singletons.h"

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tidelark::Tarsel {

class IEngineThreadDispatcher {
public:
    virtual ~IEngineThreadDispatcher() = default;
    virtual bool IsMainThread() const = 0;
    virtual bool IsMainThreadKnown() const = 0;
    virtual void Invoke(std::function<void()> action, bool runImmediately) = 0;
    virtual void InvokeAndWait(std::function<void()> action) = 0;
};

namespace Internal {

/// A queue of actions for one thread; it is its own lock.
struct ActionQueue {
    std::mutex lock;
    std::deque<std::function<void()>> actions;
};

struct EngineThreadDispatcherHelper {
    static void Invoke(std::thread::id target, ActionQueue& queue, std::function<void()> action, bool runImmediately);
    /// Returns once the action has run, failed, or been dropped with the queue: a waiter never outlives its queue.
    /// `beforeWait` runs once the action is queued.
    static void InvokeAndWait(std::thread::id target, ActionQueue& queue, std::function<void()> action,
                              const std::function<void()>& beforeWait);
    /// Runs until the queue is empty, so that what the actions queue runs too. A failure ends the run with its error.
    static void Dispatch(ActionQueue& queue);
};

} // namespace Internal

class EngineThreadDispatcherRuntime final : public SingletonSceneObject<EngineThreadDispatcherRuntime>,
                                            public IEngineThreadDispatcher {
public:
    /// Records the calling thread as the main thread.
    static void InitializeOnLoad();

    bool IsMainThread() const override;
    bool IsMainThreadKnown() const override;
    void Invoke(std::function<void()> action, bool runImmediately) override;
    void InvokeAndWait(std::function<void()> action) override;

    void onUpdate() override;
    /// In the authoring editor the main thread is forgotten, as a new play session may run on another.
    void onDisable() override;
    void onDestroy() override;

private:
    friend class EngineThreadDispatcher;
    static std::thread::id mainThread();

    Internal::ActionQueue actions;
};

class EngineThreadDispatcher {
public:
    /// Call once on the main thread before the first scene needs it. Again later, it makes a new runtime component
    /// when the last one is gone, as after a soft restart.
    static void Initialize();

    static bool IsMainThread();
    static bool IsMainThreadKnown();
    /// Before Initialize, or once the runtime is gone, the action waits in the engine's main-thread queue instead.
    static void Invoke(std::function<void()> action, bool runImmediately);
    /// Throws InvalidOperation where it could only hang: off the main thread with no runtime to run the action.
    static void InvokeAndWait(std::function<void()> action);
};

} // namespace tidelark::Tarsel
