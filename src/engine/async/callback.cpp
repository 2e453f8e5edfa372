/*
 * Makes an owner from an object pointer and decides when two callbacks count as equal.
 */
#include "engine/async/callback.h"

#include <cstring>

namespace tidelark {

Owner::Owner(const Object* object) : _handle(Handle<const Object>(object)), _named(true) {}

bool CallbackBase::operator==(const CallbackBase& other) const {
    if (_function == other._function) return true;
    constexpr size_t methodSize = sizeof(void(Object::*)());
    // _isMethod guards the memcmp, since other stored functions may be smaller than a method
    // pointer.
    return _isMethod && other._isMethod && _owner == other._owner &&
           std::memcmp(_function.address(), other._function.address(), methodSize) == 0;
}

} // namespace tidelark
