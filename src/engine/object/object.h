// Ownership. Ref<T> shares a value; Handle<T> refers to one without owning it and tests false once it is destroyed.
// `->` on an empty Ref or a dead Handle throws NullReference. Both can be declared and copied while T is incomplete.
#pragma once

#include "engine/object/lifetime.h"
#include "platform/errors.h"

#include <concepts>
#include <functional>
#include <new>
#include <string>
#include <type_traits>

namespace tidelark {

/// Lets DESCRIBE see a class's private members.
#define DESCRIBED                                                                                                      \
    template <class>                                                                                                   \
    friend struct ::tidelark::Description
template <class T>
struct Description;

/// The base of whatever owns callbacks or has coroutine members: nodes, components, services, assets. Plain records
/// need no base. `this` converts to a Handle or Ref, even in the constructor.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    /// Copies nothing: each object keeps its own lifetime, so assigning one to itself is harmless too.
    Object& operator=(const Object&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object();

    /// False after destruction. Only a coroutine or a retained reference can see that.
    bool alive() const { return _lifetime->alive; }
    /// The name of the object's own class, such as "CastState".
    std::string className() const;
    Lifetime* lifetime() const { return _lifetime; }

protected:
    /// From now on handles test false and owned callbacks are skipped.
    void markDestroyed() { _lifetime->alive = false; }

private:
    Lifetime* _lifetime;
    bool _standalone = false;
};

template <class From, class To>
concept PointerTo = std::is_convertible_v<From*, To*>;

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer, Lifetime* lifetime)
        : RefBase(static_cast<void*>(const_cast<std::remove_const_t<T>*>(pointer)), lifetime) {}
    template <PointerTo<T> U>
    Ref(const Ref<U>& other) : Ref(other.get(), other.lifetime()) {}
    template <PointerTo<T> U>
    Ref(U* object) : Ref(object, object ? static_cast<const Object*>(object)->lifetime() : nullptr) {}

    T* get() const { return static_cast<T*>(address()); }
    T* operator->() const {
        if (!address()) throwNullReference(__PRETTY_FUNCTION__);
        return static_cast<T*>(address());
    }
    T& operator*() const { return *operator->(); }
};

template <class T>
class Handle : public HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* pointer, Lifetime* lifetime) : HandleBase(const_cast<std::remove_const_t<T>*>(pointer), lifetime) {}
    template <PointerTo<T> U>
    Handle(const Handle<U>& other) : Handle(other.get(), other.lifetime()) {}
    template <PointerTo<T> U>
    Handle(const Ref<U>& other) : Handle(other.get(), other.lifetime()) {}
    template <PointerTo<T> U>
    Handle(U* object) : Handle(object, object ? static_cast<const Object*>(object)->lifetime() : nullptr) {}

    /// Null when empty or destroyed.
    T* get() const { return static_cast<T*>(address()); }
    T* operator->() const {
        void* const pointer = address();
        if (!pointer) throwNullReference(__PRETTY_FUNCTION__);
        return static_cast<T*>(pointer);
    }
    T& operator*() const { return *operator->(); }

    /// Keeps the object's memory, for the rare caller that must read it after its destruction.
    Ref<T> retain() const {
        const RefBase held = retainBase();
        return {static_cast<T*>(held.address()), held.lifetime()};
    }
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Handle(T*) -> Handle<T>;
template <class T>
Handle(const Ref<T>&) -> Handle<T>;

inline bool operator==(const HandleBase& handle, const RefBase& ref) {
    return handle.lifetime() == ref.lifetime();
}
inline bool operator==(const HandleBase& handle, const Object* object) {
    return object ? handle.lifetime() == object->lifetime() : !handle;
}
inline bool operator==(const RefBase& ref, const Object* object) {
    return ref.lifetime() == (object ? object->lifetime() : nullptr);
}

template <class T>
void destructValue(void* value) {
    static_cast<T*>(value)->~T();
}

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    static_assert(alignof(T) <= alignof(Lifetime));
    Allocation allocation(sizeof(T), std::is_base_of_v<Object, T>);
    T* const value = new (allocation.storage()) T(static_cast<Args&&>(args)...);
    // A base that has to know the whole class, such as Component, learns it here.
    if constexpr (requires { T::template madeAs<T>(*value); }) T::template madeAs<T>(*value);
    return {value, allocation.constructed(&destructValue<T>)};
}

/// The same object as a T (a subclass or an interface), or empty when it is none.
template <class T, class U>
Ref<T> as(const Ref<U>& ref) {
    return {dynamic_cast<T*>(ref.get()), ref.lifetime()};
}
template <class T, class U>
Handle<T> as(const Handle<U>& handle) {
    T* const pointer = dynamic_cast<T*>(handle.get());
    return {pointer, pointer ? handle.lifetime() : nullptr};
}
template <class T, class Reference>
bool is(const Reference& reference) {
    if constexpr (std::is_pointer_v<Reference>) return dynamic_cast<const T*>(reference) != nullptr;
    else return dynamic_cast<const T*>(reference.get()) != nullptr;
}

} // namespace tidelark

template <class T>
struct std::hash<tidelark::Ref<T>> {
    size_t operator()(const tidelark::RefBase& ref) const { return reinterpret_cast<size_t>(ref.lifetime()) >> 4; }
};
template <class T>
struct std::hash<tidelark::Handle<T>> {
    size_t operator()(const tidelark::HandleBase& handle) const {
        return reinterpret_cast<size_t>(handle.lifetime()) >> 4;
    }
};
