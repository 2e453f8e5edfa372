// Says that the server is slow to answer.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UIPoorConnectController : public UISimpleSceneController {
public:
    static void Show(float delayInSecs) { notBuilt("the poor-connection overlay"); }
    static void Hide() { notBuilt("the poor-connection overlay"); }
};

} // namespace tidelark
