// The store's question before a purchase; opened with only a reward, it just shows the reward.
#pragma once

#include "core/startup/needs.h"
#include "screens/common/purchase_setup.h"
#include "screens/common/ui_reward_description.h"
#include "services/player/store/store_item_defn.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class Label;
class RectTransform;
class RewardItemController;
class StoreItemController;
class UserServiceApi;

class StoreConfirmPurchaseController : public UISimpleSceneController {
public:
    using ConfirmPurchaseSetupData = StoreConfirmPurchaseSetupData;

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    /// The purchase button.
    Task<> onPurchase();

    /// The text for the kind of an item, or of a reward.
    static std::string kindText(const StoreItemDefn& item);
    static std::string kindText(const UIRewardDescription& reward);

private:
    DESCRIBED;
    Needs<UserServiceApi> userService;

    Task<> purchaseAndClose(Ref<ConfirmPurchaseSetupData> data);

    struct DataEvents {
        Event<bool> onPurchaseButtonVisible;
    } dataEvents;
    Handle<Label> titleField, subTitleField;
    Handle<StoreItemController> storeItemController;
    Handle<RewardItemController> rewardItemController;
    Handle<Label> costField;
    Ref<ConfirmPurchaseSetupData> setupData;
};

} // namespace tidelark
