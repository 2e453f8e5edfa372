// A modal of the tutorial.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UIWelcomeSceneController : public UISimpleSceneController {};

} // namespace tidelark
