// The screen that shows a catch.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"

namespace tidelark {

class GameState;

class UIFishCaughtController : public UISimpleSceneController {
public:
    void SetState(const Handle<GameState>& state) { notBuilt("the catch screen"); }
};

} // namespace tidelark
