// The overlay of the duel tutorial.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class H2HFtueController : public UISimpleSceneController {
public:
    void showFTUEWin() { notBuilt("the duel tutorial"); }
};

} // namespace tidelark
