/*
 * Registers the screen with the lock manager at its start and takes it off at its end, so that the
 * manager's calls come out as template events.
 */
#include "ui_framework/input_lock/ui_input_lock_controller.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(UIInputLockController, UISceneBase) {
    FIELDS(OnActivateInputLockNoVisual, OnActivateInputLockVisual, OnDeactivateInputLock);
}

void UIInputLockController::onStart() {
    InputLockManager::instance()->registerController(this);
}

void UIInputLockController::onDestroy() {
    UISceneBase::onDestroy();
    if (const auto manager = InputLockManager::instance()) manager->unRegisterController(this);
}

} // namespace tidelark
