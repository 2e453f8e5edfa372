/*
 * Ties a name in the lock manager to the life of an object.
 */
#include "ui_framework/input_lock/input_lock.h"

#include "ui_framework/input_lock/input_lock_manager.h"

namespace tidelark {

InputLock::InputLock(std::string key, BusyIndicator indicator)
    : _manager(InputLockManager::instance()), _key(std::move(key)) {
    if (_manager) _manager->addLock(_key, indicator);
}

InputLock& InputLock::operator=(InputLock&& other) noexcept {
    // Names are not counted, so with equal keys a release here would drop the very name that other
    // hands over.
    if (_key != other._key || !other._manager) release();
    _manager = std::move(other._manager);
    _key = std::move(other._key);
    return *this;
}

void InputLock::release() {
    if (const auto manager = std::exchange(_manager, {})) manager->removeLock(_key);
}

} // namespace tidelark
