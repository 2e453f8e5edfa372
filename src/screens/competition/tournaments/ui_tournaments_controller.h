// The tournaments screen.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UITournamentsController : public UISimpleSceneController {
public:
    void onCreate() override { notBuilt("the tournaments screen"); }
};

} // namespace tidelark
