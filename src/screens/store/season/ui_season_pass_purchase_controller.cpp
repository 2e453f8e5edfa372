/*
 * Sells the current season's pass in a modal, alone or bundled with stages. After its checks, open
 * loads the scene and hands it the player's season data; SetupAsync keeps that data and waits for
 * the pictures, and ShowAsync fills in prices and perk texts from the services before the base
 * class shows the screen. Both purchase handlers end in onPurchaseConfirmed, which holds an input
 * lock until the store has answered. The season's config is not stored but looked up through
 * activeConfig at each step.
 */
#include "screens/store/season/ui_season_pass_purchase_controller.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "screens/store/ui_store_scene_controller.h"
#include "services/player/rewards/reward_item.h"
#include "services/player/store/store_item_defn.h"
#include "services/progression/rewards/reward_service_api.h"
#include "services/progression/seasons/reward_season_service_api.h"
#include "services/progression/store/store_service_api.h"
#include "services/progression/store/store_ui_util.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/recovery/fatal_message_manager.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/images/web_image.h"

#include <fmt/format.h>

namespace tidelark {

DESCRIBE(UISeasonPassPurchaseController, UISimpleSceneController) {
    FIELDS(onBundleAvailable, onBundleUnavailable, onPurchasedPass);
    FIELDS(backgroundImage, backgroundLogoImage, logoImage, pinBagPerkDescriptionLabel, bagOpenPerkDescriptionLabel);
    FIELDS(bundleTitleLabel, bundleDescriptionLabel, rankBoostText, standardButtonPriceLabel, bundledButtonPriceLabel);
    METHODS(onPurchase, onBundlePurchase);
    NEEDS(fatalMessageManager, rewardSeasonService, rewardService, storeService);
}

namespace {

/// Settles however the picture ends; an empty URL or a missing image settles at once.
Task<> loadPicture(const Handle<WebImage>& image, const std::string& url) {
    if (!image || url.empty()) return Promise<>::resolved();
    // The empty handler drops the failure, so one broken picture cannot fail the whenAll in
    // SetupAsync and stop the modal from opening.
    return outcomeOf(image->setImageUrl(url)).then(noOwner, [](const Error&) {});
}

} // namespace

Task<> UISeasonPassPurchaseController::open(Ref<RewardSeasonUserData> rewardSeasonUserData,
                                            Handle<FatalMessageManager> fatalMessages) {
    if (!rewardSeasonUserData || !rewardSeasonUserData->activeEntry) {
        UIStoreSceneController::showError(fatalMessages);
        co_return;
    }
    if (rewardSeasonUserData->activeEntry->boughtSeasonPass) {
        GenericModalData dialog{.title = translate("common.alert"),
                                .message = translate("rewardSeason.message.already-purchased-pass")};
        // The notice is not awaited, so open ends without waiting for the player to close it.
        GenericPopup::show(dialog).done();
        co_return;
    }
    co_await SceneUtils::LoadSceneAsyncAndShow<UISeasonPassPurchaseController>(
        "ui_modal_store_purchase_seasonPass", makeRef<SetupData>(rewardSeasonUserData));
}

// Null when the data, its active entry or the entry's config is missing. SetupAsync then loads no
// pictures, and the purchase handlers ignore the press.
Ref<RewardSeasonConfig> UISeasonPassPurchaseController::activeConfig() const {
    return rewardSeasonUserData && rewardSeasonUserData->activeEntry ? rewardSeasonUserData->activeEntry->config
                                                                     : nullptr;
}

Task<> UISeasonPassPurchaseController::SetupAsync(Ref<ISetupData> setupData_) {
    setupData = as<SetupData>(setupData_);
    rewardSeasonUserData = setupData ? setupData->rewardSeasonUserData : nullptr;

    if (const auto config = activeConfig()) {
        // All three loads start here, before any is awaited, so the wait below lasts as long as
        // the slowest and not as long as their sum.
        imageLoadingTasks = {loadPicture(backgroundImage, config->headerImageUrl()),
                             loadPicture(backgroundLogoImage, config->headerLogoImageUrl()),
                             loadPicture(logoImage, config->logoImageUrl())};
    }
    eventHub().subscribe<PeriodicPingEvent>(this, &UISeasonPassPurchaseController::onTick);
    co_await whenAll(imageLoadingTasks);
    co_await UISimpleSceneController::SetupAsync(setupData_);
}

void UISeasonPassPurchaseController::onTick() {
    const auto config = activeConfig();
    if (!config || config->expirationTime() <= TimeUtil::gameTimeNow()) eventHub().unsubscribe<PeriodicPingEvent>(this);
}

Task<> UISeasonPassPurchaseController::ShowAsync() {
    const auto config = activeConfig();
    const auto pass = storeService->getItemDefn(config ? config->passPriceStoreItemId : "");
    // Thrown before the base ShowAsync runs, so the modal is not shown without a price for the
    // pass.
    if (!pass) throw InvalidOperation("The season pass is not in the store");
    standardButtonPriceLabel->setText(StoreUIUtil::getStoreItemButtonText(*pass));
    // A multiplier of 2 is written as "2x".
    bagOpenPerkDescriptionLabel->setText(
        translate("rewardSeason.purchase.perk-fastTimers",
                  {{"itemMult", fmt::format("{}x", rewardSeasonService->getOpenBagPerkMult())}}));

    // Without its bundle the pass is still sold alone.
    const auto bundle = storeService->getItemDefn(config->passPriceBonusStoreItemId);
    // Only the bundle's first reward is read. A missing bundle, a bundle without rewards and a
    // reward the service does not find all end as null, and so as an unavailable bundle.
    const auto reward = bundle && !bundle->rewardIds.empty()
                            ? rewardService->rewardItemFromRewardId(bundle->rewardIds.front())
                            : nullptr;
    if (!reward) onBundleUnavailable();
    else {
        (rewardSeasonService->isEligibleForBundlePurchase() ? onBundleAvailable : onBundleUnavailable)();
        // The bundle's texts are filled in even for a player who is not eligible; only the event
        // raised above differs. With 10 stage unlocks the boost reads "+10", and title and
        // description share one text with rank 10.
        const auto stages = std::to_string(reward->rewardSeasonStageUnlocks);
        bundledButtonPriceLabel->setText(StoreUIUtil::getStoreItemButtonText(*bundle));
        rankBoostText->setText("+" + stages);
        const auto description = translate("rewardSeason.bundle-description", {{"rank", stages}});
        bundleTitleLabel->setText(description);
        bundleDescriptionLabel->setText(description);
    }
    co_await UISimpleSceneController::ShowAsync();
}

// The item is looked up again at the press, under the id ShowAsync took the price from.
// onBundlePurchase differs only in using the bundle's id.
void UISeasonPassPurchaseController::onPurchase() {
    if (const auto config = activeConfig())
        onPurchaseConfirmed(storeService->getItemDefn(config->passPriceStoreItemId)).done();
}

void UISeasonPassPurchaseController::onBundlePurchase() {
    if (const auto config = activeConfig())
        onPurchaseConfirmed(storeService->getItemDefn(config->passPriceBonusStoreItemId)).done();
}

Task<> UISeasonPassPurchaseController::onPurchaseConfirmed(Ref<StoreItemDefn> item) {
    // Without a cost there is no currency or price to send, so the press ends silently. If an item
    // has several costs, only the first is used.
    if (!item || item->costs.empty()) co_return;
    const auto& cost = item->costs.front();
    // Held in an optional so that it can be released before the result is shown, not only when the
    // coroutine ends.
    auto lock = std::make_optional<InputLock>(purchaseLockKey);
    const auto bought = storeService->purchaseItem(item, cost.currency, cost.price, "season_pass");
    // A failed purchase arrives as a value instead of an exception, so success and failure both
    // pass the release of the lock below.
    const Error error = co_await outcomeOf(Promise<>(bought));
    lock.reset();
    if (error) UIStoreSceneController::showError(fatalMessageManager.get(), error);
    else if (alive()) onPurchasedPass();
}

void UISeasonPassPurchaseController::Dismiss() {
    // onTick gives up the ping only when the season is over or missing; a modal closed earlier
    // gives it up here.
    eventHub().unsubscribe<PeriodicPingEvent>(this);
    UISimpleSceneController::Dismiss();
}

} // namespace tidelark
