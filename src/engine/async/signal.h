// A list of listeners, called in the order they were added, over a snapshot: one added during a raise is not called,
// one removed during it still is. A listener goes with its owner. One that throws is reported and the rest still run.
#pragma once

#include "engine/async/callback.h"

namespace tidelark {

/// Names one listener. Dropping it leaves the listener connected.
class Connection {
public:
    struct Listener;

    Connection() = default;
    explicit Connection(Handle<Listener> listener) : _listener(std::move(listener)) {}

    bool connected() const;
    void disconnect();

private:
    Handle<Listener> _listener;
};

/// A connection that ends with its scope.
class [[nodiscard]] ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : _connection(std::move(connection)) {}
    ScopedConnection(ScopedConnection&&) noexcept = default;
    ScopedConnection& operator=(ScopedConnection&& other) noexcept;
    ~ScopedConnection() { _connection.disconnect(); }

private:
    Connection _connection;
};

class SignalBase {
public:
    SignalBase() = default;
    /// Listeners belong to one signal: a copy has none.
    SignalBase(const SignalBase&) {}
    SignalBase& operator=(const SignalBase&) { return *this; }
    SignalBase(SignalBase&&) noexcept = default;
    SignalBase& operator=(SignalBase&&) noexcept = default;

    /// Removes every listener of `owner`.
    void disconnect(const Owner& owner);
    void disconnectAll();
    int listenerCount() const;

protected:
    enum class Repeat { Always, Once };

    Connection add(const CallbackBase& callback, Repeat repeat);
    void remove(const CallbackBase& callback);
    void raise(void (*call)(const CallbackBase&, const void*), const void* context) const;

private:
    struct Listeners;
    Ref<Listeners> _listeners;
};

template <class... Args>
class Signal : public SignalBase {
public:
    template <class O, class F>
    Connection connect(const O& owner, F listener) {
        return add(Action<Args...>(owner, std::move(listener)), Repeat::Always);
    }
    Connection connect(const Action<Args...>& listener) { return add(listener, Repeat::Always); }

    /// Disconnects just before the first call.
    template <class O, class F>
    Connection connectOnce(const O& owner, F listener) {
        return add(Action<Args...>(owner, std::move(listener)), Repeat::Once);
    }

    using SignalBase::disconnect;
    /// Removes the latest listener made from this owner and method.
    template <class O, class C, class M>
    void disconnect(const O& owner, M C::* method) {
        remove(Action<Args...>(owner, method));
    }
    void disconnect(const Action<Args...>& listener) { remove(listener); }

    void operator()(const Args&... args) const {
        const auto call = [&](const CallbackBase& listener) { Action<Args...>::call(listener, args...); };
        raise([](const CallbackBase& listener,
                 const void* context) { (*static_cast<decltype(&call)>(context))(listener); },
              &call);
    }
};

} // namespace tidelark
