// The screen of a bite.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"

namespace tidelark {

class BiteState;

class UIBiteController : public UISimpleSceneController {
public:
    Handle<BiteState> biteState;
};

} // namespace tidelark
