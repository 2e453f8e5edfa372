/*
 * Counts references to a value and decides when its destructor runs and when its memory goes. The
 * last strong release runs the destructor, then gives up the weak count that the strong references
 * share; the memory is freed once no weak count is left. During makeRef an Allocation joins a
 * per-thread chain, where the Object under construction finds its Lifetime.
 */
#include "engine/object/lifetime.h"

#include "platform/errors.h"

#include <fmt/format.h>

#include <new>
#include <string_view>

namespace tidelark {
namespace {

thread_local Allocation* currentAllocation = nullptr;

// Records are parsed on workers and shared with the main thread, so the counts are atomic.
void increment(int& count) {
    __atomic_add_fetch(&count, 1, __ATOMIC_RELAXED);
}
bool decrementToZero(int& count) {
    return __atomic_sub_fetch(&count, 1, __ATOMIC_ACQ_REL) == 0;
}

} // namespace

void Lifetime::retain() {
    increment(strongCount);
}
void Lifetime::retainWeak() {
    increment(weakCount);
}

void Lifetime::release() {
    if (!decrementToZero(strongCount)) return;
    alive = present = false;
    // Null for a standalone object, after a constructor that threw, or when a reference made by
    // the destructor outlived it; then only the weak count is left to give up.
    if (const auto run = std::exchange(destruct, nullptr)) {
        // Held through the destructor, which may make passing references to its object.
        strongCount = 1;
        run(this + 1);
        object = nullptr;
        if (!decrementToZero(strongCount)) return;
    }
    releaseWeak();
}

void Lifetime::releaseWeak() {
    if (decrementToZero(weakCount)) ::operator delete(this);
}

void throwNullReference(const char* function) {
    std::string_view name = function;
    // From "[T = tidelark::Node]" this takes what follows "T = " without the closing bracket, and
    // the next line leaves "Node".
    if (const auto at = name.rfind("T = "); at != name.npos) name = name.substr(at + 4, name.size() - at - 5);
    if (name.starts_with("tidelark::")) name.remove_prefix(10);
    throw NullReference(fmt::format("Use of an absent or destroyed {}", name));
}

RefBase::RefBase(void* address, Lifetime* lifetime) : _address(address), _lifetime(address ? lifetime : nullptr) {
    if (_lifetime) _lifetime->retain();
}

RefBase::RefBase(const RefBase& other) : RefBase(other._address, other._lifetime) {}

RefBase::RefBase(RefBase&& other) noexcept
    : _address(std::exchange(other._address, nullptr)), _lifetime(std::exchange(other._lifetime, nullptr)) {}

RefBase& RefBase::operator=(const RefBase& other) {
    return *this = RefBase(other);
}

RefBase& RefBase::operator=(RefBase&& other) noexcept {
    RefBase taken(std::move(other));
    std::swap(_address, taken._address);
    std::swap(_lifetime, taken._lifetime);
    return *this;
}

RefBase::~RefBase() {
    if (_lifetime) _lifetime->release();
}

// Unlike a RefBase this keeps the lifetime with a null address, so a handle converted after
// destruction still compares by identity.
HandleBase::HandleBase(void* address, Lifetime* lifetime) : _address(address), _lifetime(lifetime) {
    if (_lifetime) _lifetime->retainWeak();
}

HandleBase::HandleBase(const HandleBase& other) : HandleBase(other._address, other._lifetime) {}

HandleBase::HandleBase(HandleBase&& other) noexcept
    : _address(std::exchange(other._address, nullptr)), _lifetime(std::exchange(other._lifetime, nullptr)) {}

HandleBase& HandleBase::operator=(const HandleBase& other) {
    return *this = HandleBase(other);
}

HandleBase& HandleBase::operator=(HandleBase&& other) noexcept {
    HandleBase taken(std::move(other));
    std::swap(_address, taken._address);
    std::swap(_lifetime, taken._lifetime);
    return *this;
}

HandleBase::~HandleBase() {
    if (_lifetime) _lifetime->releaseWeak();
}

RefBase HandleBase::retainBase() const {
    // Tests present, not alive, so an object marked destroyed can still be retained until its
    // destructor starts.
    return _lifetime && _lifetime->present ? RefBase(_address, _lifetime) : RefBase();
}

Allocation::Allocation(size_t size, bool isObject)
    : _lifetime(new(::operator new(sizeof(Lifetime) + size)) Lifetime),
      _size(size),
      _unclaimed(isObject),
      _outer(std::exchange(currentAllocation, this)) {}

Allocation::~Allocation() {
    currentAllocation = _outer;
    // Gives up the count the Lifetime began with. The returned Ref holds its own by now; if
    // construction threw, this frees the block unless handles remain.
    _lifetime->release();
}

Lifetime* Allocation::constructed(void (*destruct)(void*)) {
    _lifetime->destruct = destruct;
    return _lifetime;
}

Lifetime* Allocation::claim(Object* object) {
    auto* allocation = currentAllocation;
    if (!allocation || !allocation->_unclaimed) return nullptr;
    const auto offset = reinterpret_cast<uintptr_t>(object) - reinterpret_cast<uintptr_t>(allocation->storage());
    // Unsigned, so an address below the storage wraps to a huge offset and fails too.
    if (offset >= allocation->_size) return nullptr;
    // Bases are built before members, so the value itself claims first and its Object members get
    // null.
    allocation->_unclaimed = false;
    return allocation->_lifetime;
}

} // namespace tidelark
