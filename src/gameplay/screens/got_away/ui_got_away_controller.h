// The screen of a lost fish.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"

namespace tidelark {

class GotAwayState;

class UIGotAwayController : public UISimpleSceneController {
public:
    void SetState(const Handle<GotAwayState>& state) { notBuilt("the got-away screen"); }
};

} // namespace tidelark
