// The store's question before a purchase.
#pragma once

#include "screens/rewards/descriptions/ui_reward_description.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class StoreConfirmPurchaseController : public UISimpleSceneController {
public:
    /// The purchase of one reward, or its details.
    struct ConfirmPurchaseSetupData : ISetupData {
        Ref<UIRewardDescription> rewardDescription;
    };

    void onCreate() override { notBuilt("the store"); }
};

} // namespace tidelark
