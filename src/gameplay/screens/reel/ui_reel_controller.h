// The screen of the fight.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"

namespace tidelark {

class ReelState;

class UIReelController : public UISimpleSceneController {
public:
    Handle<ReelState> _reelState;
    float GetCatchTimeRemaining() const { notBuilt("the fight"); }
};

} // namespace tidelark
