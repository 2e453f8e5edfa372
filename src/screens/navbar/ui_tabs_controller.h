// Two tabs that switch between the rods and the lures, and stay on screen meanwhile.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UITabsController : public UISimpleSceneController {
public:
    Task<> onRodsPress();
    Task<> onLurePress();

    Task<> ShowAsync() override;
    /// Ignored during a switch.
    Task<> HideAsync() override;

private:
    DESCRIBED;

    Task<> switchView(Callback<Task<>()> open);
    void refreshCurrentView();

    Event<> OnRods;
    Event<> OnLures;

    bool transition = false;
    ScopedConnection _onSceneShowing;
};

} // namespace tidelark
