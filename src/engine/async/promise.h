// Promise<T> is a result that may come later, and the means to give it. Task<T> is the same type, under the name that
// every function's result takes, coroutine or not, in an interface and its overrides alike; Promise<T> names one that
// code makes in order to settle it. Copies share one state. Main thread only.
//
//     Task<int> Shop::buy(std::string item) {           // starts at once and runs to its first real wait
//         const auto receipt = co_await _store->purchase(item);   // a rejection is thrown here
//         if (!alive()) co_return 0;                    // `this` stays readable after its destruction
//         co_return receipt->count;
//     }
//     _store->purchase(item).then(this, [this](Ref<Receipt> receipt) { show(receipt); }).done();
//
// Handlers run at settlement, in the order they were added, or at once when it has settled. A handler whose owner is
// gone is skipped, and the chain goes on as Cancelled. What a task or handler throws is reported unless something
// looks at the result; an explicit `reject` is reported only through `done()`. A dropped one does not compile: `done()`
// is the one way to let it go. A promise that never settles frees its handlers and waiting coroutines when its last
// copy goes.
#pragma once

#include "engine/async/coroutine_frame.h"

namespace tidelark {

template <class T = void>
class Promise;
template <class T = void>
using Task = Promise<T>;

class PromiseBase {
public:
    bool isPending() const { return _state->status() == PromiseStatus::Pending; }
    bool isResolved() const { return _state->status() == PromiseStatus::Resolved; }
    bool isRejected() const { return _state->status() == PromiseStatus::Rejected; }
    bool isCancelled() const { return _state->error().is<Cancelled>(); }
    const Error& error() const { return _state->error(); }
    bool operator==(const PromiseBase& other) const { return _state == other._state; }

    /// Throws InvalidOperation when already settled; the `try` forms return false instead.
    void reject(Error error) const { requireSettled(tryReject(std::move(error))); }
    bool tryReject(Error error) const { return _state->reject(std::move(error)); }
    bool tryCancel() const;
    void reportProgress(float progress) const { _state->reportProgress(progress); }

    /// Ends a chain: a rejection goes to the global error handler.
    void done() const { _state->reportRejection(); }

    PromiseState& state() const { return *_state; }

protected:
    PromiseBase();
    explicit PromiseBase(Ref<PromiseState> state) : _state(std::move(state)) {}
    // Moving copies, so that no promise is ever left without a state.
    PromiseBase(const PromiseBase&) = default;
    PromiseBase& operator=(const PromiseBase&) = default;
    ~PromiseBase() = default;

    static void requireSettled(bool settledNow);
    void chainFinally(Action<> handler, PromiseState& next) const;

    Ref<PromiseState> _state;
};

namespace detail {

template <class R>
struct PromisedValue {
    using Type = R;
};
template <std::derived_from<PromiseBase> R>
struct PromisedValue<R> {
    using Type = typename R::Value;
};
template <class R>
using PromiseOf = Promise<typename PromisedValue<std::decay_t<R>>::Type>;

/// Settles `next` with what `function` returns: nothing, a value or another promise.
template <class F, class... Args>
void settleWith(PromiseState& next, F& function, const Args&... args) {
    using Result = std::decay_t<decltype(callWithOrWithout(function, args...))>;
    if constexpr (std::is_void_v<Result>) {
        callWithOrWithout(function, args...);
        next.resolve({});
    } else if constexpr (std::is_base_of_v<PromiseBase, Result>) {
        next.follow(callWithOrWithout(function, args...).state());
    } else {
        next.resolve(makeRef<Result>(callWithOrWithout(function, args...)));
    }
}

struct Nothing {};

} // namespace detail

/// A promise that is dropped does not compile (see docs/style.md): wait for it, keep it, or end it with `done()`.
template <class T>
class [[nodiscard("wait for it, keep it, or end it with done()")]] Promise : public PromiseBase {
    using Stored = std::conditional_t<std::is_void_v<T>, detail::Nothing, T>;
    using When = PromiseState::When;

public:
    using Value = T;

    /// A new, pending promise.
    Promise() = default;
    explicit Promise(Ref<PromiseState> state) : PromiseBase(std::move(state)) {}
    /// Any promise can stand for one without a value.
    template <class U>
        requires std::is_void_v<T>
    Promise(const Promise<U>& other) : PromiseBase(other) {}

    static Promise resolved()
        requires std::is_void_v<T>
    {
        Promise promise;
        promise.resolve();
        return promise;
    }
    static Promise resolved(Stored value) {
        Promise promise;
        promise.resolve(std::move(value));
        return promise;
    }
    static Promise rejected(Error error) {
        Promise promise;
        promise.reject(std::move(error));
        return promise;
    }

    void resolve() const
        requires std::is_void_v<T>
    {
        requireSettled(tryResolve());
    }
    void resolve(Stored value) const { requireSettled(tryResolve(std::move(value))); }
    bool tryResolve() const
        requires std::is_void_v<T>
    {
        return _state->resolve({});
    }
    bool tryResolve(Stored value) const { return _state->resolve(makeRef<Stored>(std::move(value))); }
    /// Settles as `source` does.
    void follow(const Promise& source) const { _state->follow(source.state()); }

    /// The resolved value. Throws the error when rejected, InvalidOperation when pending.
    T result() const { return read(*_state); }

    /// `handler` takes the value or nothing, and returns nothing, a value or a promise to wait for.
    template <class O, class F>
    auto then(const O& owner, F handler) const {
        auto bound = detail::bindTo(owner, std::move(handler));
        if constexpr (std::is_void_v<T>) {
            return chain<decltype(bound())>(When::Resolved, owner,
                                            [bound = std::move(bound)](PromiseState&, PromiseState& next) mutable {
                                                detail::settleWith(next, bound);
                                            });
        } else {
            using Result = decltype(detail::callWithOrWithout(bound, std::declval<const T&>()));
            return chain<Result>(When::Resolved, owner,
                                 [bound = std::move(bound)](PromiseState& source, PromiseState& next) mutable {
                                     detail::settleWith(next, bound, valueIn(source));
                                 });
        }
    }

    /// `handler` takes the Error or nothing. The chain goes on resolved, with a T when the handler gives one.
    template <class O, class F>
    auto catch_(const O& owner, F handler) const {
        auto bound = detail::bindTo(owner, std::move(handler));
        using Result = decltype(detail::callWithOrWithout(bound, std::declval<const Error&>()));
        using Given = typename detail::PromiseOf<Result>::Value;
        static_assert(std::is_void_v<Given> || std::is_void_v<T> || std::is_same_v<Given, T>,
                      "A catch_ handler returns the promise's own type or nothing");
        return chain<std::conditional_t<std::is_void_v<T>, void, Result>>(
            When::Rejected, owner, [bound = std::move(bound)](PromiseState& source, PromiseState& next) mutable {
                detail::settleWith(next, bound, source.error());
            });
    }

    /// Runs on either outcome and passes the outcome on. It does not wait for a task that `handler` starts.
    template <class O, class F>
    Promise finally(const O& owner, F handler) const {
        Promise next;
        chainFinally({owner, std::move(handler)}, next.state());
        return next;
    }

    /// Runs on either outcome, and goes on with what `handler` returns.
    template <class O, class F>
    auto continueWith(const O& owner, F handler) const {
        auto bound = detail::bindTo(owner, std::move(handler));
        return chain<decltype(bound())>(
            When::Settled, owner,
            [bound = std::move(bound)](PromiseState&, PromiseState& next) mutable { detail::settleWith(next, bound); });
    }

    template <class O, class F>
    Promise progress(const O& owner, F handler) const {
        _state->onProgress({owner, std::move(handler)});
        return *this;
    }

    struct Awaiter : PromiseAwaiter {
        using PromiseAwaiter::PromiseAwaiter;
        T await_resume() const { return read(*_state); }
    };
    Awaiter operator co_await() const& { return Awaiter(_state); }
    /// The waiting frame must not keep the promise, or one that never settles would never free it.
    Awaiter operator co_await() && { return Awaiter(std::move(_state)); }

private:
    template <class Result, class F>
    detail::PromiseOf<Result> chain(When when, const Owner& owner, F step) const {
        detail::PromiseOf<Result> next;
        _state->chain(when, {owner, std::move(step)}, next.state());
        return next;
    }

    static Stored& valueIn(PromiseState& state) {
        void* const value = state.value();
        if (!value) throw InvalidOperation("The promise was resolved without a value");
        return *static_cast<Stored*>(value);
    }

    static T read(PromiseState& state) {
        if constexpr (std::is_void_v<T>) state.value();
        else if constexpr (std::is_copy_constructible_v<T>) return valueIn(state);
        else return std::move(valueIn(state));
    }
};

/// Frees every waiting handler and coroutine without running it. For a soft restart and for shut-down.
void abandonPendingTasks();

namespace detail {

template <class T>
struct TaskFrame : CoroutineFrame {
    template <class... Args>
    explicit TaskFrame(Args&... args)
        : CoroutineFrame(std::coroutine_handle<TaskFrame>::from_promise(*this), objectAmong(args...), false) {}
    Task<T> get_return_object() { return Task<T>(_result); }
    void return_value(T value) { _value = makeRef<T>(std::move(value)); }
};

template <>
struct TaskFrame<void> : CoroutineFrame {
    template <class... Args>
    explicit TaskFrame(Args&... args)
        : CoroutineFrame(std::coroutine_handle<TaskFrame>::from_promise(*this), objectAmong(args...), false) {}
    Task<> get_return_object() { return Task<>(_result); }
    void return_void() {}
};

} // namespace detail
} // namespace tidelark

template <class T, class... Parameters>
struct std::coroutine_traits<tidelark::Promise<T>, Parameters...> : tidelark::detail::CheckedParameters<Parameters...> {
    using promise_type = tidelark::detail::TaskFrame<T>;
};
