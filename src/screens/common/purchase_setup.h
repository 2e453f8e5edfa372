// What the store's question before a purchase and the modal of a case's contents open with. A reward tile opens
// either with only its reward; the store adds the price and the purchase.
#pragma once

#include "engine/async/callback.h"
#include "engine/async/promise.h"
#include "services/player/store/currency_price.h"
#include "ui_framework/screens/ui_scene_base.h"

namespace tidelark {

class RectTransform;
struct UIRewardDescription;
struct StoreItemDefn;

struct StoreConfirmPurchaseSetupData : ISetupData {
    using PurchaseAction = Callback<Task<>(CurrencyPrice, Ref<StoreItemDefn>, bool, Handle<RectTransform>)>;

    CurrencyPrice currency;
    Ref<StoreItemDefn> storeItemDefn;
    /// With the price, the item, whether currencies only fly in, and where they fly from.
    PurchaseAction doPurchaseAction;
    Ref<UIRewardDescription> rewardDescription;
};

struct TackleBoxInfoSetupData : ISetupData {
    Ref<UIRewardDescription> rewardDescription;
    /// None when the modal only informs.
    Ref<StoreConfirmPurchaseSetupData> confirmPurchaseData;
};

} // namespace tidelark
