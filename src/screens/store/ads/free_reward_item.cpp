/*
 * Runs one rewarded video from the tap to the reward. setupItem() sets the node's state; a tap
 * then leads through watch(), which shows the ads modal if needed, has playVideo() unload the
 * location and show the ad, and finally loads the location again. A video seen to the end starts
 * claim(), which runs on its own beside that reload. The watchingAd flag spans both and keeps a
 * second video from starting, while a record shared by all nodes on the thread keeps location
 * loads apart.
 */
#include "screens/store/ads/free_reward_item.h"

#include "analytics/ads/advertising_service.h"
#include "core/device/available_memory.h"
#include "core/diagnostics/crash_manager.h"
#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/describe/enums.h"
#include "gameplay/fishing_game_manager.h"
#include "platform/log.h"
#include "screens/common/navigation.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/common/widgets/reward_item_controller.h"
#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/fishing/inventory.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/rewards/rewarded_item.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/player/watch_and_earn/watch_and_earn_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_toolkit/controls/bel_button.h"

#include <fmt/format.h>

namespace tidelark {

DESCRIBE(FreeRewardItem::ProgressNodeEvents) {
    FIELDS(onLocked, onWatch, onWatched);
}

DESCRIBE(FreeRewardItem, Component) {
    FIELDS(progressNodeEvents, watchButton, rewardItemController);
    METHODS(onWatchBtn);
    NEEDS(advertisingService, fishingGameManager, userService, watchAndEarnService, rewardService, fishService);
}

namespace {

// Two names, since claim() may take its lock before watch() has released its own.
constexpr auto freeAdRewardLock = "FREE_AD_REWARD_LOCK";
constexpr auto claimRewardLock = "CLAIM_REWARD_LOCK";

/// The location's reload after the last video, which the next one waits for: its loads must not overlap.
struct LocationReload {
    // Tells which manager the reload belongs to, so that one left from before a restart is not
    // waited for.
    Handle<FishingGameManager> manager;
    Promise<> done;
};
// Outside the component, because the next video may be started by another node.
thread_local std::optional<LocationReload> locationReload;

Task<> reloadLocation(Handle<FishingGameManager> manager, std::string locationId) {
    const auto reload = manager->LoadLocation(std::move(locationId));
    // Recorded before the wait, so that a video started meanwhile finds the reload still running.
    locationReload = LocationReload{manager, reload};
    co_await reload;
}

/// A reload of the manager before a soft restart, not `current`, will never end, and need not.
Task<> awaitLocationReload(Handle<FishingGameManager> current) {
    if (!locationReload || !locationReload->manager || locationReload->manager != current) co_return;
    // Only the end of the reload matters here: outcomeOf turns a failure into a value, so a failed
    // reload does not stop the next video.
    co_await outcomeOf(locationReload->done);
}

} // namespace

void showAdNotReady() {
    GenericModalData dialog{.title = translate("common.alert"),
                            .message = translate("freeRewards.ad-section.not-ready"),
                            .showCloseButton = true,
                            .blurBackground = true};
    GenericPopup::show(dialog).done();
}

void FreeRewardItem::setupItem(bool serviceReady, bool locked, bool watched, Ref<RewardItem> newRewardItem,
                               Ref<GlobalGameData::PlacementData> newPlacementData, bool newIsLastInTack) {
    rewardItem = std::move(newRewardItem);
    isLastInTack = newIsLastInTack;
    globalGameData = cachedGameData();
    user = userService->getUser();
    placementData = std::move(newPlacementData);
    isLocked = locked;
    isServiceReady = serviceReady;

    // An unlocked node must have placement data, since watch() reads it without a check. When the
    // data is missing or the ad service does not validate, the node is shown as locked even if the
    // caller said otherwise.
    if (!isLocked && advertisingService->validate() && placementData) {
        (watched ? progressNodeEvents.onWatched : progressNodeEvents.onWatch)();
    } else {
        progressNodeEvents.onLocked();
        isLocked = true;
    }
    setButtonInteractable(!isLocked);
    rewardPreview = UIRewardUtils::getRewardDescription({rewardService.get(), fishService.get()}, rewardItem);
    rewardItemController->setData(rewardPreview);
}

Task<bool> FreeRewardItem::isAdReady(std::string placementWatching) {
    const bool available = co_await advertisingService->isRewardAdReady(placementWatching);
    co_return available && watchAndEarnService->isPlacementSupported(placementWatching);
}

void FreeRewardItem::onWatchBtn() {
    if (!isServiceReady) {
        showAdNotReady();
        return;
    }
    // The button is switched on again while a claim may still be running, so the flag, not the
    // button alone, has to turn the tap away.
    if (isLocked || watchingAd) return;
    setButtonInteractable(false);
    watch().done();
}

Task<> FreeRewardItem::watch() {
    // Placement and player are copied before the first wait, as setupItem() may replace the fields
    // while this is suspended.
    const std::string placement = placementData->placement;
    const Ref<User> player = user;
    InputLock adLock;
    Error failure = co_await outcomeOf(navigation().showTargetedAdsModalIfNeeded(player));
    if (!failure) {
        // Taken only after the modal has been dealt with, so that the lock does not cover it.
        adLock = InputLock(freeAdRewardLock, BusyIndicator::Allowed);
        failure = co_await outcomeOf(playVideo(placement));
    }
    // A node that went while the location unloaded shows nothing; the location still comes back.
    if (failure && alive()) {
        logInfo("FreeRewardItem: no video: {}", failure.message());
        showAdNotReady();
        watchingAd = false;
    }
    // Released before the reload, so that the player need not wait for the location to load.
    adLock.release();
    if (alive()) setButtonInteractable(true);
    // Reached after every outcome, including a failure or a node that has gone, because the
    // location may have been unloaded by then.
    if (const auto manager = fishingGameManager.get(); manager && player && player->inventory)
        co_await reloadLocation(manager, player->inventory->selectedLocationId);
}

Task<> FreeRewardItem::playVideo(std::string placement) {
    const bool ready = co_await isAdReady(placement);
    if (!ready || !advertisingService->validate()) throw NonFatalException("AdSystemIsntReady");
    // Set before the waits below, so that taps are ignored while the location unloads; from here
    // each way out must clear it.
    watchingAd = true;
    co_await awaitLocationReload(fishingGameManager.get());
    if (const auto manager = fishingGameManager.get()) co_await manager->unloadLocationScenes();
    // Thrown rather than returned, so that watch() skips its notice but still brings the location
    // back.
    if (!alive()) throw Cancelled();

    const Instant adStartTime = TimeUtil::now();
    logFreeMemory(true);
    const AdResult result = co_await advertisingService->showRewardAd(placement);
    handleAdResult(result, adStartTime);
}

void FreeRewardItem::handleAdResult(const AdResult& result, Instant adStartTime) {
    if (result.resultCode == AdResult::RESULT_CODE::USER_SEEN) {
        // Not awaited, so watch() goes on to the reload while the claim runs. watchingAd stays
        // true until claim() clears it.
        claim(placementData->placement, adStartTime).done();
        return;
    }
    watchingAd = false;
    setButtonInteractable(true);
    GenericModalData dialog{
        .title = translate("common.alert"),
        .message = fmt::format("{} ({})", translate("freeRewards.ad-section.watch-fail"), enumName(result.resultCode)),
        .showCloseButton = true};
    GenericPopup::show(dialog).done();
    logFreeMemory(false);
}

Task<> FreeRewardItem::claim(std::string placement, Instant adStartTime) {
    InputLock lock(claimRewardLock, BusyIndicator::Allowed);
    const auto claimed = watchAndEarnService->claimWatchAndEarnReward(placement, adStartTime);
    // The promise is kept in claimed because this wait yields only the error; the reward is read
    // from it afterwards. A failure is logged without a notice, and the steps after it still free
    // the node.
    if (const Error failure = co_await outcomeOf(Promise<>(claimed))) {
        CrashManager::logNonFatalHandledException(failure);
    } else if (const auto rewarded = claimed.result()) {
        auto descriptions = UIRewardUtils::getFlattenedRewardDescriptionsFromRewardedItem(
            {rewardService.get(), fishService.get()}, rewarded);
        const auto caseContents = std::ranges::find_if(
            descriptions, [](const Ref<UIRewardDescription>& description) { return description->isCaseContents(); });
        // Only the first description with case contents gets this node's own preview; the others
        // stay as they are.
        if (caseContents != descriptions.end()) (*caseContents)->previewDescription = rewardPreview;
        makeRef<MultiRewardClaimer>(std::move(descriptions))->run().done();
    }
    lock.release();
    // The node may have gone during the claim; the reveal above does not depend on it.
    if (alive()) {
        watchingAd = false;
        setButtonInteractable(true);
    }
    logFreeMemory(false);
}

void FreeRewardItem::setButtonInteractable(bool interactable) {
    if (watchButton) watchButton->setInteractable(interactable);
}

void FreeRewardItem::logFreeMemory(bool beforeVideo) const {
    // A shift by 20 divides by 1,048,576, so 1,572,864,000 bytes are logged as 1500 MB.
    const auto megabytes = availableMemory.AvailableMemoryBytes() >> 20;
    if (beforeVideo) logInfo("FreeMemCheck: prior to watching free memory: {} MB.", megabytes);
    else logInfo("FreeMemCheck: after watching free memory: {} MB.", megabytes);
}

} // namespace tidelark
