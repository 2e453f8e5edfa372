// The screen that carries the input locks out: its template shows the touch blocker and the busy indicator.
#pragma once

#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/screens/ui_scene_base.h"

namespace tidelark {

class UIInputLockController : public UISceneBase, public IInputLockController {
public:
    Event<> OnActivateInputLockNoVisual;
    Event<> OnActivateInputLockVisual;
    Event<> OnDeactivateInputLock;

    void RaiseOnActivateInputLockNoVisual() override { OnActivateInputLockNoVisual(); }
    void RaiseOnActivateInputLockVisual() override { OnActivateInputLockVisual(); }
    void RaiseOnDeactivateInputLock() override { OnDeactivateInputLock(); }

    void onStart() override;
    void onDestroy() override;
};

} // namespace tidelark
