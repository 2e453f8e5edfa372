// The carousel of the messages of the day.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

struct MOTDMessageItem;

class UIMotdController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        std::vector<Ref<MOTDMessageItem>> motds;
        bool fromBoot = false;
    };

    void onCreate() override { notBuilt("the messages of the day"); }
};

} // namespace tidelark
