// The bookkeeping behind Ref and Handle. Game code never needs it.
#pragma once

#include <cstddef>
#include <typeinfo>
#include <utility>

namespace tidelark {

class Object;

/// Counts the references to one value. makeRef puts it in front of the value, in the same allocation.
struct alignas(16) Lifetime {
    int strongCount = 1;
    int weakCount = 1; ///< The strong references together hold one.
    bool alive = true;
    bool present = true; ///< The destructor has not run. A destroyed node stays present while something retains it.
    Object* object = nullptr;
    void (*destruct)(void*) = nullptr;

    void retain();
    void release();
    void retainWeak();
    void releaseWeak();
};

[[noreturn]] void throwNullReference(const char* function);

/// What every Ref<T> is made of; also a reference to a value whose type is known by other means.
class RefBase {
public:
    RefBase() = default;
    RefBase(void* address, Lifetime* lifetime);
    RefBase(const RefBase& other);
    RefBase(RefBase&& other) noexcept;
    RefBase& operator=(const RefBase& other);
    RefBase& operator=(RefBase&& other) noexcept;
    ~RefBase();

    explicit operator bool() const { return _address != nullptr; }
    bool operator==(const RefBase& other) const { return _lifetime == other._lifetime; }
    bool operator==(std::nullptr_t) const { return !_address; }
    void reset() { *this = RefBase(); }

    void* address() const { return _address; }
    Lifetime* lifetime() const { return _lifetime; }

private:
    void* _address = nullptr;
    Lifetime* _lifetime = nullptr;
};

/// What every Handle<T> is made of.
class HandleBase {
public:
    HandleBase() = default;
    HandleBase(void* address, Lifetime* lifetime);
    HandleBase(const HandleBase& other);
    HandleBase(HandleBase&& other) noexcept;
    HandleBase& operator=(const HandleBase& other);
    HandleBase& operator=(HandleBase&& other) noexcept;
    ~HandleBase();

    explicit operator bool() const { return _lifetime && _lifetime->alive; }
    /// Identity, which survives destruction, so that a handle stays a sound map key.
    bool operator==(const HandleBase& other) const { return _lifetime == other._lifetime; }
    bool operator==(std::nullptr_t) const { return !bool(*this); }
    void reset() { *this = HandleBase(); }

    /// Null once the object is destroyed.
    void* address() const { return _lifetime && _lifetime->alive ? _address : nullptr; }
    Lifetime* lifetime() const { return _lifetime; }
    RefBase retainBase() const;

private:
    void* _address = nullptr;
    Lifetime* _lifetime = nullptr;
};

/// The memory of one makeRef call. While it exists, the Object being constructed in it adopts its Lifetime, which is
/// why a constructor can already hand out handles to itself.
class Allocation {
public:
    Allocation(size_t size, bool isObject);
    ~Allocation();
    Allocation(const Allocation&) = delete;
    Allocation& operator=(const Allocation&) = delete;

    void* storage() const { return _lifetime + 1; }
    Lifetime* constructed(void (*destruct)(void*));
    static Lifetime* claim(Object* object);

private:
    Lifetime* _lifetime;
    size_t _size;
    bool _unclaimed;
    Allocation* _outer;
};

} // namespace tidelark
