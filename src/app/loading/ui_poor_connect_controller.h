// The overlay that says that the server is slow to answer. Both operations do nothing while it is not loaded.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UIPoorConnectController : public UISimpleSceneController {
public:
    Event<> OnShow;
    Event<> OnHide;

    /// It appears after the delay, unless Hide comes first.
    static void Show(float delayInSecs);
    static void Hide();

    void show() { OnShow(); }
    void hide() { OnHide(); }

private:
    bool _wanted = false;
};

} // namespace tidelark
