// The season pass screen.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UISeasonsController : public UISimpleSceneController {
public:
    enum class SeasonsScreenTabs { REWARDS, MISSIONS };
    struct SetupData : ISetupData {
        SeasonsScreenTabs showTab = SeasonsScreenTabs::REWARDS;
    };

    void onCreate() override { notBuilt("the season pass screen"); }
};

} // namespace tidelark
