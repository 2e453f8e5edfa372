// One adventure and its goals.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

struct UserAdventure;

struct EventsUIViewControllerSetupData : ISetupData {
    /// Empty opens the first page.
    Ref<tidelark::UserAdventure> UserAdventure;
};

class EventsUIViewController : public UISimpleSceneController {
public:
    void onCreate() override { notBuilt("the adventure screen"); }
};

} // namespace tidelark
