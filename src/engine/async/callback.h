// A function to be called later, together with its owner. Once the owner is destroyed, calling it does nothing.
//
//     Action<int> onPick = {this, [this](int index) { select(index); }};
//     Action<int> onPick = {this, &Picker::select};     // equal to any other callback of this object and method
//
// The function may ignore the arguments by taking none.
#pragma once

#include "engine/object/object.h"

namespace tidelark {

/// In place of an owner, for a function that captures only values, Refs and Handles: never a bare `this`.
inline constexpr struct NoOwner {
} noOwner;

/// `this`, a Handle, a Ref or noOwner.
class Owner {
public:
    Owner(NoOwner = noOwner) {}
    Owner(const Object* object);
    Owner(const HandleBase& handle) : _handle(handle), _named(true) {}
    Owner(const RefBase& ref) : _handle(ref.address(), ref.lifetime()), _named(true) {}

    bool gone() const { return _named && !_handle; }
    bool operator==(const Owner& other) const { return _handle == other._handle; }
    /// Keeps the owner's memory through a call that may drop the last reference to it.
    RefBase retain() const { return _handle.retainBase(); }

private:
    HandleBase _handle;
    bool _named = false;
};

namespace detail {

template <class C, class M>
struct BoundMethod {
    M C::* method; // First: CallbackBase compares these bytes.
    C* self;

    template <class... Args>
        requires std::is_invocable_v<M C::*, C*, Args...>
    auto operator()(Args&&... args) const {
        return (self->*method)(static_cast<Args&&>(args)...);
    }
};

template <class F>
inline constexpr bool isBoundMethod = false;
template <class C, class M>
inline constexpr bool isBoundMethod<BoundMethod<C, M>> = true;

/// Joins a method to its owner; any other function passes through.
template <class O, class F>
F&& bindTo(const O&, F&& function)
    requires(!std::is_member_function_pointer_v<std::decay_t<F>>)
{
    return static_cast<F&&>(function);
}
template <class O, class C, class M>
BoundMethod<C, M> bindTo(const O& owner, M C::* method) {
    if constexpr (std::is_pointer_v<O>) return {method, const_cast<C*>(static_cast<const C*>(owner))};
    else return {method, owner.get()};
}

template <class F, class... Args>
decltype(auto) callWithOrWithout(F& function, Args&&... args) {
    if constexpr (std::is_invocable_v<F&, Args...>) return function(static_cast<Args&&>(args)...);
    else return function();
}

} // namespace detail

class CallbackBase {
public:
    /// False when empty. A callback whose owner is gone is still set.
    explicit operator bool() const { return bool(_function); }
    bool callable() const { return _function && !_owner.gone(); }
    const Owner& owner() const { return _owner; }
    /// Copies of one callback are equal, and so are callbacks made from the same object and method.
    bool operator==(const CallbackBase& other) const;

protected:
    Owner _owner;
    RefBase _function;
    void (*_invoke)() = nullptr;
    bool _isMethod = false;
};

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class O, class F>
        requires std::is_convertible_v<const O&, Owner>
    Callback(const O& owner, F function) {
        using Stored = std::decay_t<decltype(detail::bindTo(owner, static_cast<F&&>(function)))>;
        _owner = owner;
        _function = makeRef<Stored>(detail::bindTo(owner, static_cast<F&&>(function)));
        _invoke = reinterpret_cast<void (*)()>(&invoke<Stored>);
        _isMethod = detail::isBoundMethod<Stored>;
    }

    /// A function that captures nothing needs no owner.
    template <class F>
        requires(std::is_empty_v<F> || std::is_function_v<std::remove_pointer_t<F>>) &&
                (std::is_invocable_v<F&, const Args&...> || std::is_invocable_v<F&>)
    Callback(F function) : Callback(noOwner, function) {}

    /// Gives `R{}` when empty or when the owner is gone.
    R operator()(const Args&... args) const { return call(*this, args...); }

    static R call(const CallbackBase& base, const Args&... args) {
        if (!base.callable()) return R();
        const RefBase owner = base.owner().retain();
        const RefBase function = base.*&Callback::_function;
        return reinterpret_cast<R (*)(void*, const Args&...)>(base.*&Callback::_invoke)(function.address(), args...);
    }

private:
    template <class F>
    static R invoke(void* function, const Args&... args) {
        if constexpr (std::is_void_v<R>) (void)detail::callWithOrWithout(*static_cast<F*>(function), args...);
        else return detail::callWithOrWithout(*static_cast<F*>(function), args...);
    }
};

template <class... Args>
using Action = Callback<void(Args...)>;

} // namespace tidelark
