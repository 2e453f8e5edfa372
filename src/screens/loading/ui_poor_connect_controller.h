// The overlay that admits to a slow connection. Put Show and Hide around a round trip that the player waits for.
// Interface: a round trip that the player waits for admits a slow connection.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UIPoorConnectController : public UISimpleSceneController {
public:
    Event<> OnShow;
    Event<> OnHide;

    /// It appears only if Hide has not been called by then. Both do nothing while there is no overlay.
    static void Show(float delayInSecs);
    static void Hide();

    void show() { OnShow(); }
    void hide() { OnHide(); }

private:
    /// Of the latest Show. Earlier ones obey it too.
    CancellationSource cts;
};

} // namespace tidelark
