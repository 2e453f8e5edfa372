/*
 * Asks the player to confirm a store purchase, or shows a reward without a purchase button.
 * SetupAsync keeps the setup data and fills the dialog by one of these two paths. onPurchase then
 * works from the same data: the funds check comes first, and only its success callback runs the
 * purchase action supplied by the opener and closes the dialog. The kindText helpers supply the
 * words for the kind of item or reward.
 */
#include "screens/store/store_confirm_purchase_controller.h"

#include "core/localization/translate.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/widgets/reward_item_controller.h"
#include "screens/rewards/funds/ui_insufficient_funds_controller.h"
#include "screens/store/store_item_controller.h"
#include "services/player/user_service_api.h"
#include "services/progression/store/store_service_api.h"
#include "services/progression/store/store_ui_util.h"

namespace tidelark {

// Described separately because the events sit in a nested struct, which the controller lists as
// one field.
DESCRIBE(StoreConfirmPurchaseController::DataEvents) {
    FIELD(onPurchaseButtonVisible);
}

DESCRIBE(StoreConfirmPurchaseController, UISimpleSceneController) {
    FIELDS(dataEvents, titleField, subTitleField, storeItemController, rewardItemController, costField);
    METHODS(onPurchase);
    NEEDS(userService);
}

std::string StoreConfirmPurchaseController::kindText(const StoreItemDefn& item) {
    // Location packs share the words of the ordinary packs. A type without words gives an empty
    // string.
    const auto& type = item.storeItemType;
    if (type == StoreItemType::ROD_PACK || type == StoreItemType::LOCATION_ROD_PACK) return translate("common.rods");
    if (type == StoreItemType::LURE_PACK || type == StoreItemType::LOCATION_LURE_PACK) return translate("common.lures");
    if (type == StoreItemType::BOOST_PACK) return translate("common.boosts");
    if (type == StoreItemType::SPECIAL_OFFER) return translate("store.specialOffers");
    if (type == StoreItemType::PREMIUM_PACK) return GameUIUtils::getLocalizedCurrencyName(CurrencyType::Premium);
    if (type == StoreItemType::VIRTUAL_PACK) return GameUIUtils::getLocalizedCurrencyName(CurrencyType::Virtual);
    return {};
}

std::string StoreConfirmPurchaseController::kindText(const UIRewardDescription& reward) {
    // A reward without a type is treated as MEDALS, which has no case of its own and so gives an
    // empty text.
    switch (reward.highestType().value_or(RewardTypes::MEDALS)) {
    case RewardTypes::PREMIUM: return GameUIUtils::getLocalizedCurrencyName(CurrencyType::Premium);
    case RewardTypes::VIRTUAL: return GameUIUtils::getLocalizedCurrencyName(CurrencyType::Virtual);
    case RewardTypes::LURE_PACKS: return translate("common.lures");
    case RewardTypes::ROD: return translate("common.rods");
    case RewardTypes::BOOSTS: return translate("common.boosts");
    default: return {};
    }
}

Task<> StoreConfirmPurchaseController::SetupAsync(Ref<ISetupData> data) {
    // Becomes null for data of another type. Neither branch below then runs, and onPurchase does
    // nothing.
    setupData = as<ConfirmPurchaseSetupData>(data);
    // The item takes precedence: if both an item and a reward are set, the dialog is a purchase.
    if (setupData && setupData->storeItemDefn) {
        const auto& item = *setupData->storeItemDefn;
        titleField->setText(translate("store.confirmation.title"));
        subTitleField->setText(translate("store.confirmation.purchase", {{"item", kindText(item)}}));
        storeItemController->setItemDefn(setupData->storeItemDefn);
        costField->setText(StoreUIUtil::getStoreItemButtonText(item));
        dataEvents.onPurchaseButtonVisible(true);
    } else if (setupData && setupData->rewardDescription) {
        // The reward view is shown here explicitly, while the item path leaves its visibility
        // alone.
        rewardItemController->node()->show();
        subTitleField->setText("");
        rewardItemController->setData(setupData->rewardDescription);
        titleField->setText(kindText(*setupData->rewardDescription));
        // Without an item there is nothing to buy, so the button has to go.
        dataEvents.onPurchaseButtonVisible(false);
    }
    // The base setup comes last, when the dialog's texts and button state are already in place.
    co_await UISimpleSceneController::SetupAsync(data);
}

Task<> StoreConfirmPurchaseController::onPurchase() {
    // Guards the reward path too, where setupData exists but holds no item.
    if (!setupData || !setupData->storeItemDefn) co_return;
    // The two callbacks are the two outcomes: go on with the purchase, or just close the dialog.
    // Both are bound to this controller.
    co_await UIInsufficientFundsController::attemptPurchase(userService.get(), setupData->currency,
                                                            {this, [this] { return purchaseAndClose(setupData); }},
                                                            {this, [this] { return DismissAsync(); }});
}

// Takes its own Ref, so the setup data stays alive through the wait even if the member changes or
// the dialog goes away.
Task<> StoreConfirmPurchaseController::purchaseAndClose(Ref<ConfirmPurchaseSetupData> data) {
    co_await data->doPurchaseAction(data->currency, data->storeItemDefn, true, rewardItemController->itemImageRect());
    // The dialog may have been closed while the purchase ran, and it must not be dismissed a
    // second time.
    if (!isInvalid()) co_await DismissAsync();
}

} // namespace tidelark
