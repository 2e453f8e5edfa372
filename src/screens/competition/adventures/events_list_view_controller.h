// The list of adventures.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class EventsListViewController : public UISimpleSceneController {
public:
    void onCreate() override { notBuilt("the list of adventures"); }
};

} // namespace tidelark
