// What lets a function that returns a Task or a Routine use co_await. Game code never needs it.
#pragma once

#include "engine/async/promise_state.h"

#include <coroutine>
#include <span>
#include <string_view>

namespace tidelark {

/// A suspended coroutine is owned by the promise it waits on, and itself keeps the memory of its object.
class CoroutineFrame {
public:
    CoroutineFrame(const CoroutineFrame&) = delete;
    CoroutineFrame& operator=(const CoroutineFrame&) = delete;

    struct Finish : std::suspend_always {
        CoroutineFrame* frame;
        void await_suspend(std::coroutine_handle<>) const noexcept { frame->finish(); }
    };
    std::suspend_never initial_suspend() const noexcept { return {}; }
    Finish final_suspend() noexcept { return {{}, this}; }
    void unhandled_exception() noexcept;

    /// May free the frame before it returns: `awaited` can be the last reference to a promise that never settles.
    void suspendOn(Ref<PromiseState> awaited);
    /// Frees the frame and cancels its result; a frame that is running ends at its next wait.
    void stop();

protected:
    CoroutineFrame(std::coroutine_handle<> handle, const Object* object, bool isRoutine);
    ~CoroutineFrame();

    template <class First, class... Rest>
    static const Object* objectAmong(First& first, Rest&...) {
        if constexpr (std::is_class_v<First> && std::is_convertible_v<First*, const Object*>) return &first;
        else return nullptr;
    }
    static const Object* objectAmong() { return nullptr; }

    Ref<PromiseState> _result;
    RefBase _value;

private:
    struct Resumption;
    void finish();
    void stopSuspended();

    std::coroutine_handle<> _handle;
    Ref<const Object> _object;
    Error _error;
    PromiseState* _awaited = nullptr;
    Resumption* _resumption = nullptr;
    bool _isRoutine;
    bool _stopRequested = false;
};

class PromiseAwaiter {
public:
    explicit PromiseAwaiter(Ref<PromiseState> state) : _held(std::move(state)), _state(&*_held) {}

    bool await_ready() const { return _state->status() != PromiseStatus::Pending; }
    template <class Frame>
    void await_suspend(std::coroutine_handle<Frame> handle) {
        handle.promise().suspendOn(std::move(_held));
    }

protected:
    Ref<PromiseState> _held;
    PromiseState* _state; // Kept by its settlement while the coroutine resumes.
};

namespace detail {

template <class T>
inline constexpr bool isBorrowed = std::is_reference_v<T> || std::is_pointer_v<T>;
template <class C>
inline constexpr bool isBorrowed<std::basic_string_view<C>> = true;
template <class T, size_t size>
inline constexpr bool isBorrowed<std::span<T, size>> = true;
template <class T>
inline constexpr bool isBorrowed<std::initializer_list<T>> = true;

template <class... Parameters>
struct CheckedParameters {};

template <class First, class... Rest>
struct CheckedParameters<First, Rest...> {
    static_assert(!isBorrowed<First> || (std::is_lvalue_reference_v<First> &&
                                         std::is_convertible_v<std::remove_reference_t<First>*, const Object*>),
                  "A coroutine outlives its call, so it takes its parameters by value. It cannot be a lambda, and a "
                  "class with coroutine members derives from Object.");
    static_assert(
        (!isBorrowed<Rest> && ...),
        "A coroutine outlives its call, so it takes its parameters by value: no references, pointers or views.");
};

} // namespace detail
} // namespace tidelark
