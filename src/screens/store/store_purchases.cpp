// The store's purchases: the questions before one, and what follows it.
#include "core/localization/translate.h"
#include "engine/ui/rect_transform.h"
#include "platform/log.h"
#include "screens/common/navigation.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/rewards/funds/ui_insufficient_funds_controller.h"
#include "screens/store/store_confirm_purchase_controller.h"
#include "screens/store/store_purchase.h"
#include "screens/store/store_section_controller.h"
#include "screens/store/ui_daily_lure_purchase_modal_controller.h"
#include "screens/store/ui_store_scene_controller.h"
#include "screens/store/ui_tackle_box_info.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "services/progression/seasons/reward_season_service_api.h"
#include "services/progression/store/store_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/recovery/fatal_message_manager.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {

namespace {

// Searches a list the caller already has, so that showInfoModal() can go on to merge the remaining
// descriptions. Returns null when no description has the type.
Ref<UIRewardDescription> firstOfType(const RewardDescriptions& descriptions, RewardTypes type) {
    for (const auto& description : descriptions)
        if (description->has(type)) return description;
    return nullptr;
}

} // namespace

// Only opens the modal; nothing is bought until the modal runs the action that getConfirmData()
// put into its data.
void UIStoreSceneController::confirmPurchaseItem(const CurrencyPrice& price, const Ref<StoreItemDefn>& item) {
    SceneUtils::LoadSceneAsyncAndShow<StoreConfirmPurchaseController>("ui_modal_store_purchase_singleItem",
                                                                      getConfirmData(price, item))
        .done();
}

Ref<StoreConfirmPurchaseSetupData> UIStoreSceneController::getConfirmData(const CurrencyPrice& price,
                                                                          const Ref<StoreItemDefn>& item) {
    auto data = makeRef<StoreConfirmPurchaseSetupData>();
    data->currency = price;
    data->storeItemDefn = item;
    // The action receives the price, item and effect origin as arguments instead of capturing the
    // ones given here, so the modal decides what is passed to doPurchase(). Its owner is this
    // controller.
    data->doPurchaseAction = {
        this, [this](CurrencyPrice paid, Ref<StoreItemDefn> bought, bool currencyOnly, Handle<RectTransform> origin) {
            return doPurchase(paid, std::move(bought), currencyOnly, std::move(origin));
        }};
    return data;
}

void UIStoreSceneController::showBuyDailyLureModal(const Ref<StoreItemDefn>& item, const Handle<RectTransform>&) {
    const auto daily = as<DailyLureStoreItemDefn>(item);
    // An item that is not a DailyLureStoreItemDefn opens nothing.
    if (!daily) return;
    SceneUtils::LoadSceneAsyncAndShow<UIDailyLurePurchaseModalController>(
        "ui_modal_dailyLures_purchase", makeRef<UIDailyLurePurchaseModalController::LoadData>(daily))
        .done();
}

void UIStoreSceneController::determineActionForBoostPress(const Ref<StoreItemDefn>& item,
                                                          const Handle<RectTransform>& origin) {
    const auto boosts =
        firstOfType(UIRewardUtils::getRewardDescriptions({rewardService.get(), fishService.get()}, item->rewardIds),
                    RewardTypes::BOOSTS);
    // Several boosts need their contents shown before the player decides, so two or more open the
    // info modal, which carries the purchase data along. One boost goes straight to the
    // confirmation, as does an item in which no boosts are found.
    if (boosts && UIRewardUtils::getBoosts(boosts->boosts).size() > 1) showInfoModal(item, origin);
    else confirmPurchaseItem(firstPrice(*item), item);
}

void UIStoreSceneController::showInfoModal(const Ref<StoreItemDefn>& item, const Handle<RectTransform>&) {
    const auto descriptions =
        UIRewardUtils::getRewardDescriptions({rewardService.get(), fishService.get()}, item->rewardIds);
    const auto& type = item->storeItemType;
    // The item's type picks the reward type that leads the modal, and the plain and location
    // variants of a pack share one. Any other type gives no primary, so a warning is logged and no
    // modal opens.
    const auto primaryType = type == StoreItemType::BOOST_PACK ? std::optional(RewardTypes::BOOSTS)
                             : type == StoreItemType::LURE_PACK || type == StoreItemType::LOCATION_LURE_PACK
                                 ? std::optional(RewardTypes::LURE_PACKS)
                             : type == StoreItemType::ROD_PACK || type == StoreItemType::LOCATION_ROD_PACK
                                 ? std::optional(RewardTypes::RODS_PACKS)
                                 : std::nullopt;
    const auto primary = primaryType ? firstOfType(descriptions, *primaryType) : nullptr;
    if (!primary) return logWarning("The store has nothing to show of {}", item->storeItemId);
    // Everything else is folded into the primary description, because the modal takes just one.
    // For a rod pack described as lures, rods, coins, the rods are primary and the lures and then
    // the coins are merged in. The comparison keeps the primary from being merged into itself.
    for (const auto& other : descriptions)
        if (other != primary) UIRewardUtils::mergeDescriptions(primary, other);
    auto info = makeRef<TackleBoxInfoSetupData>();
    info->rewardDescription = primary;
    // The info modal can lead on to a purchase, so it gets the same data as the confirmation
    // modal, at the item's first price.
    info->confirmPurchaseData = getConfirmData(firstPrice(*item), item);
    navigation().showTackleBoxInfo(info);
}

// The returned task follows the display of the grant and not the server call: it ends when shown()
// resolves, which here is tied to the end of the currency effect.
Task<> UIStoreSceneController::doPurchase(CurrencyPrice price, Ref<StoreItemDefn> item, bool displayCurrencyEffectOnly,
                                          Handle<RectTransform> effectOrigin) {
    const GrantReveal reveal(effectOrigin, displayCurrencyEffectOnly, true);
    // Has to be stored before the attempt starts, since finishWithRewardedItem() finds the reveal
    // through this member. The local copy shares its promise, so the await below sees what the
    // member's copy resolves.
    grantReveal = reveal;
    try {
        co_await UIInsufficientFundsController::attemptPurchase(
            userService.get(), price, {this, [this, price, item] { return purchaseNow(price, item); }});
    } catch (...) {
        // An exception from attemptPurchase() stops here. Resolving the promise lets the await
        // below return at once instead of waiting for a reveal that will not come.
        reveal.giveUp();
    }
    co_await reveal.shown();
}

// Starts the purchase and returns a task that is already resolved, so attemptPurchase() does not
// wait for the server's answer.
Task<> UIStoreSceneController::purchaseNow(CurrencyPrice price, Ref<StoreItemDefn> item) {
    purchaseItem(price, item).done();
    return Task<>::resolved();
}

Task<> UIStoreSceneController::purchaseItem(CurrencyPrice price, Ref<StoreItemDefn> item) {
    // The context must be in the item before buyStoreItem() passes that item to the store service.
    applyPurchaseContext(item);
    return buyStoreItem(storeService.get(), fatalMessageManager.get(), item, price,
                        {this, [this, item](const auto& granted) { finishWithRewardedItem(item, granted); }});
}

// The item type is tested before contextBasedItems, so a location lure pack uses the lure
// section's location even if it is also context based. An item that matches none of the three
// returns early and keeps whatever context it had.
void UIStoreSceneController::applyPurchaseContext(const Ref<StoreItemDefn>& item) const {
    std::string location;
    if (item->storeItemType == StoreItemType::LOCATION_LURE_PACK) location = selectedLocationForLurePacks;
    else if (item->storeItemType == StoreItemType::LOCATION_ROD_PACK) location = selectedLocationForRodPacks;
    else if (item->contextBasedItems) location = selectedLocationForSpecialOfferPacks;
    else return;
    // A new context replaces the one from an earlier purchase, so a location changed in between
    // takes effect. The method is const for the controller only; it does modify the item, which
    // others may share.
    item->purchaseContext = makeRef<PurchaseContext>();
    item->purchaseContext->context["selectedLocation"] = location;
}

void UIStoreSceneController::finishWithRewardedItem(const Ref<StoreItemDefn>& item,
                                                    const std::vector<Ref<RewardedItem>>& rewardedItems) {
    // Until a doPurchase() has set the member there is no reveal, and the grant is then received
    // without being shown.
    if (grantReveal) grantReveal->reveal({rewardService.get(), fishService.get()}, item, rewardedItems);
}

// Starts from the default title and body and replaces them only for a known StoreException. The
// cause's message is tested before the error code: a refusal with the cause "INVALID_ITEM" gets
// the texts for an unavailable item even if its code is PURCHASES_NOT_AVAILABLE.
void UIStoreSceneController::showError(const Handle<FatalMessageManager>& fatalMessages, const Error& exception) {
    // A fatal error already has the player's attention, so no second message is put on top of it.
    if (fatalMessages && fatalMessages->isCurrentlyHandlingError()) return;
    const auto* refusal = exception.as<StoreException>();
    const auto cause = refusal ? refusal->cause().message() : std::string();
    std::string title = "store.transaction-cancelled-default-title";
    std::string body = "store.transaction-cancelled-purchase-incomplete-body";
    if (refusal && cause == "UNABLE_TO_FULFILL") {
        title = "store.transaction-cancelled-notfull-title";
        body = "store.transaction-cancelled-notfull-body";
    } else if (refusal && cause == "INVALID_ITEM") {
        title = "store.transaction-cancelled-not-avail-title";
        body = "store.transaction-cancelled-not-avail-body";
    } else if (refusal && refusal->errorCode == StoreException::ErrorCode::PURCHASES_NOT_AVAILABLE) {
        // Only the body changes here; the default title stays.
        body = "store.transaction-cancelled-purchase-not-avail-body";
    }
    GenericPopup::show(translate(title), translate(body)).done();
}

} // namespace tidelark
