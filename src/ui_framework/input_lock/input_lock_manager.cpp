/*
 * Keeps the held names in a list and turns it into one of three blocker states, which dispatch()
 * sends to the registered controller. Names taken before start-up wait in a second list and go
 * through addLock() again once the initializer runs. Adding a name acts at once, whereas an
 * emptied list is noticed by onUpdate(), which also counts the time until the indicator may show.
 */
#include "ui_framework/input_lock/input_lock_manager.h"

#include "core/startup/startup_initializer_manager.h"
#include "engine/describe/describe.h"
#include "engine/runtime/frame_time.h"

namespace tidelark {

DESCRIBE(InputLockManager, Component) {}

void InputLockManager::onCreate() {
    SceneObjectSingleton::onCreate();
    StartupInitializerManager::instance()->addInitializer(this, &InputLockManager::startupInitializer);
}

void InputLockManager::startupInitializer() {
    isInitialized = true;
    dispatch();
    // isInitialized is already true here, so addLock() files these names in locksList.
    for (const auto& [key, indicator] : std::exchange(pendingLocks, {})) addLock(key, indicator);
}

void InputLockManager::addLock(const std::string& key, BusyIndicator indicator) {
    auto& list = isInitialized ? locksList : pendingLocks;
    if (std::ranges::count(list, key, &HeldLock::key) > 0) return;
    list.push_back({key, indicator});
    if (!isInitialized) return;
    // The clock restarts only if the blocker was off. A lock taken before onUpdate() saw the list
    // empty carries it on: after 3 s of the earlier lock, the indicator is due in 0.5 s.
    if (!std::exchange(_activateLock, true)) lockElapsedSeconds = 0;
    dispatch();
}

void InputLockManager::removeLock(const std::string& key) {
    std::erase_if(isInitialized ? locksList : pendingLocks, [&](const HeldLock& lock) { return lock.key == key; });
    // The indicator goes at once when no remaining lock allows it. _activateLock is still set, so
    // dispatch() keeps the blocker up.
    if (_showingVisual && !anyLockAllowsIndicator()) {
        _showingVisual = false;
        dispatch();
    }
}

void InputLockManager::removeAllLocks() {
    pendingLocks.clear();
    if (!std::exchange(locksList, {}).empty()) releaseBlocker();
}

bool InputLockManager::hasLock(const std::string& key) const {
    return std::ranges::count(locksList, key, &HeldLock::key) > 0;
}

std::vector<std::string> InputLockManager::locks() const {
    std::vector<std::string> keys;
    keys.reserve(locksList.size());
    for (const auto& lock : locksList) keys.push_back(lock.key);
    return keys;
}

bool InputLockManager::anyLockAllowsIndicator() const {
    return std::ranges::count(locksList, BusyIndicator::Allowed, &HeldLock::indicator) > 0;
}

void InputLockManager::registerController(const Handle<IInputLockController>& controller) {
    _inputLockController = controller;
    // A controller that registers late learns the present state straight away.
    dispatch();
}

void InputLockManager::unRegisterController(const Handle<IInputLockController>& controller) {
    // A controller that has already been replaced must not unregister its successor.
    if (_inputLockController == controller) _inputLockController = {};
}

void InputLockManager::onUpdate() {
    if (!_activateLock) return;
    lockElapsedSeconds += Time::deltaTime();
    if (!isLocked()) {
        releaseBlocker();
    } else if (!_showingVisual && lockElapsedSeconds >= showVisualWaitTime && anyLockAllowsIndicator()) {
        _showingVisual = true;
        dispatch();
    }
}

void InputLockManager::releaseBlocker() {
    _activateLock = _showingVisual = false;
    dispatch();
}

void InputLockManager::dispatch() const {
    if (!_inputLockController) return;
    if (!_activateLock) _inputLockController->RaiseOnDeactivateInputLock();
    else if (_showingVisual) _inputLockController->RaiseOnActivateInputLockVisual();
    else _inputLockController->RaiseOnActivateInputLockNoVisual();
}

} // namespace tidelark
