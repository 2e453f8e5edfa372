// What a case may hold.
#pragma once

#include "screens/rewards/descriptions/ui_reward_utils.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

struct TackleBoxInfoSetupData : ISetupData {
    Ref<UIRewardDescription> rewardDescription;
    Ref<ISetupData> confirmPurchaseData;
};

class UITackleBoxInfo : public UISimpleSceneController {
public:
    using SetupData = TackleBoxInfoSetupData;

    void onCreate() override { notBuilt("the information about a case"); }
};

} // namespace tidelark
