// The rods screen.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UIRodsModalController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        std::string rodId;
        std::string locationId;
    };

    void onCreate() override { notBuilt("the rods screen"); }
};

} // namespace tidelark
