// Friends, chat and the inbox.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UISocialController : public UISimpleSceneController {
public:
    void onCreate() override { notBuilt("the social screen"); }
};

} // namespace tidelark
