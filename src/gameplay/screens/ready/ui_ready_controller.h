// The screen with the cast button.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"

namespace tidelark {

class GameState;

class UIReadyController : public UISimpleSceneController {
public:
    void SetState(const Handle<GameState>& state) { notBuilt("the ready screen"); }
};

} // namespace tidelark
