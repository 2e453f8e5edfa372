// Two tabs that switch between the rods and the lures, and stay on screen meanwhile.
#pragma once

#include "core/startup/needs.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UISceneManager;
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
    Needs<UISceneManager> uiSceneManager;
};

} // namespace tidelark
