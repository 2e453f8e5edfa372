/*
 * Shows one daily lure with its price and the number bought against the limit, and buys one per
 * press. SetupAsync stores the item and fills the view, and UserLuresUpdatedEvent makes refreshUI
 * fill it again. A press goes through the funds check to purchase, which does not refresh the view
 * itself. DismissAsync ends the subscription.
 */
#include "screens/store/ui_daily_lure_purchase_modal_controller.h"

#include "core/events/event_hub.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "screens/rewards/funds/ui_insufficient_funds_controller.h"
#include "screens/store/store_item_controller.h"
#include "screens/store/ui_store_scene_controller.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/fishing/inventory.h"
#include "services/player/store/store.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/progression/store/store_service_api.h"
#include "services/progression/store/store_ui_util.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/recovery/fatal_message_manager.h"
#include "ui_toolkit/controls/bel_slider.h"

#include <fmt/format.h>

namespace tidelark {

DESCRIBE(UIDailyLurePurchaseModalController, UISimpleSceneController) {
    FIELDS(OnPurchaseAllowed, OnRefreshUI, OnDailyLimitReached, lureStoreItemController, purchaseButtonCostText,
           purchaseLimitSlider, currentAmountText, maxAmountText);
    METHODS(onPurchasePressed);
    NEEDS(fatalMessageManager, fishService, storeService, userService);
}

namespace {

constexpr auto lockKey = "DAILY_LURE_PURCHASE_LOCK";

} // namespace

void UIDailyLurePurchaseModalController::onStart() {
    UISimpleSceneController::onStart();
    watchTheUser();
}

// refreshUI reads `user`, so this has to run before the first refresh.
void UIDailyLurePurchaseModalController::watchTheUser() {
    if (std::exchange(_watchingTheUser, true)) return;
    user = userService->getUser();
    eventHub().subscribe<UserLuresUpdatedEvent>(this, [this] {
        if (dailyLureStoreItem) refreshUI();
    });
}

Task<> UIDailyLurePurchaseModalController::SetupAsync(Ref<ISetupData> setupData) {
    // The start may come after the set-up.
    watchTheUser();
    if (const auto data = as<LoadData>(setupData)) dailyLureStoreItem = data->dailyLureStoreItem;
    refreshUI();
    co_await UISimpleSceneController::SetupAsync(setupData);
}

Task<> UIDailyLurePurchaseModalController::DismissAsync() {
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
    return UISimpleSceneController::DismissAsync();
}

void UIDailyLurePurchaseModalController::refreshUI() {
    if (!dailyLureStoreItem) return;
    // Reads the definition again by its id, so price and limit are current. If the catalogue no
    // longer has it, the field becomes null, and later refreshes and presses do nothing.
    dailyLureStoreItem = as<DailyLureStoreItemDefn>(storeService->getItemDefn(dailyLureStoreItem->storeItemId));
    if (!dailyLureStoreItem) return;
    const auto& item = *dailyLureStoreItem;
    lureStoreItemController->setItemDefn(dailyLureStoreItem);
    // Purchases are counted by rarity, not by lure; a rarity without an entry counts as 0.
    const auto* counted = findValue(user->store->dailyLuresPurchased, item.rarity);
    const int bought = counted ? *counted : 0;
    currentAmountText->setText(std::to_string(bought));
    maxAmountText->setText(fmt::format("/{}", item.purchaseLimit));
    purchaseButtonCostText->setText(StoreUIUtil::getStoreItemButtonText(item));
    // The maximum is at least 1, so a limit of 0 still gives the slider a range.
    purchaseLimitSlider->setMaxValue(float(std::max(item.purchaseLimit, 1)));
    purchaseLimitSlider->setValue(float(bought));
    const auto lure = fishService->getUserLure(user, item.fishId);
    // Either cause ends buying: the lure needs no more copies, or the limit is used up. With a
    // limit of 3, 2 bought still allows a purchase and 3 does not. Without a user lure, the count
    // alone decides.
    const bool reached = (lure && lure->instancesNeededToFullyMaxOutUpgrades() == 0) || bought >= item.purchaseLimit;
    if (reached) {
        OnDailyLimitReached();
        // `initialized` is still false in the first refresh, so OnRefreshUI fires only from later
        // ones.
        if (initialized) OnRefreshUI();
    } else {
        OnPurchaseAllowed();
    }
    initialized = true;
}

Task<> UIDailyLurePurchaseModalController::onPurchasePressed() {
    if (!dailyLureStoreItem || dailyLureStoreItem->costs.empty()) co_return;
    // Kept apart from the field, which refreshUI can replace or clear while the purchase is under
    // way.
    const auto item = dailyLureStoreItem;
    const auto price = item->costs.front();
    // The button can be pressed again before the server answers; the lock holds input until then.
    const auto buy = [this, item, price] {
        // Started without waiting, so the funds check finishes while the server is still deciding.
        purchase(item, price).done();
        return Task<>::resolved();
    };
    co_await UIInsufficientFundsController::attemptPurchase(userService.get(), price, {this, buy},
                                                            {this, [this] { return DismissAsync(); }});
}

Task<> UIDailyLurePurchaseModalController::purchase(Ref<DailyLureStoreItemDefn> item, CurrencyPrice price) {
    InputLock lock(lockKey, BusyIndicator::Allowed);
    try {
        co_await storeService->purchaseItem(item, price.currency, price.price, "shop");
    } catch (const Cancelled&) {
        // A cancelled purchase is passed on without an error popup.
        throw;
    } catch (...) {
        // Input is given back before the popup appears, since the popup needs it.
        lock.release();
        UIStoreSceneController::showError(fatalMessageManager.get(), Error::current());
    }
}

} // namespace tidelark
