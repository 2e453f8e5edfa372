/*
 * Lays the player's current reward track out over a fixed row of nodes and counts down to its end.
 * Setup subscribes to the events and holds the screen back until both the watch-and-earn data and
 * the mystery box data have arrived. After that, data events and the ad service's callback lead to
 * refreshNodes(), which asks whether an ad is ready and then sets up the nodes again. Hiding or
 * destroying the screen undoes the subscriptions.
 */
#include "screens/store/ads/ui_progressive_ads_controller.h"

#include "analytics/ads/advertising_service.h"
#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "screens/store/ads/free_reward_item.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/player/watch_and_earn/watch_and_earn_service_api.h"
#include "services/player/watch_and_earn/watch_and_earn_user_data.h"
#include "services/progression/mystery_boxes/mystery_box_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_toolkit/text/time_util_formatter.h"

#include <numeric>

namespace tidelark {

DESCRIBE(UIProgressiveAdsController, UISimpleSceneController) {
    FIELDS(nextAdIn, rewardItems);
    NEEDS(advertisingService, gameDataService, rewardService, userService);
}

namespace {

constexpr auto progressivePlacement = "progressiveRewards";

// Null when any link on the way to the track is missing, so callers need a single check.
Ref<WatchAndEarnUserData::ProgressiveRewardTrackState> currentTrack(const Ref<User>& user) {
    if (!user || !user->watchAndEarnUserData || !user->watchAndEarnUserData->progressiveRewards) return nullptr;
    return user->watchAndEarnUserData->progressiveRewards->currentRewardTrack;
}

} // namespace

Task<> UIProgressiveAdsController::SetupAsync(Ref<ISetupData> setupData) {
    user = userService->getUser();

    // Fresh promises come before the subscriptions, so that an event resolves the ones this setup
    // waits for.
    getWatchAndEarnDataLoadPromise = Promise<>();
    mysteryBoxDataUpdatedEventLoadPromise = Promise<>();
    eventHub().subscribe<PeriodicPingEvent>(this, &UIProgressiveAdsController::showTimeToReset);
    eventHub().subscribe<MysteryBoxUpdatedEvent>(this, &UIProgressiveAdsController::onMysteryBoxData);
    eventHub().subscribe<WatchAndEarnDataUpdatedEvent>(this, &UIProgressiveAdsController::onWatchAndEarnData);
    co_await whenAll({getWatchAndEarnDataLoadPromise, mysteryBoxDataUpdatedEventLoadPromise});
    // The screen may have been destroyed during the wait, and must not register a callback then.
    if (!alive()) co_return;

    advertisingService->registerCallback(Action<>(this, &UIProgressiveAdsController::refreshNodes));
    // Lets cleanup() tell whether there is a callback to remove, as the screen can be hidden while
    // setup still waits.
    callbackRegistered = true;
    showTimeToReset();
    co_await UISimpleSceneController::SetupAsync(setupData);
}

Task<> UIProgressiveAdsController::HideAsync() {
    // This is no coroutine, so the cleanup runs at the call itself, before the base class's task
    // is awaited.
    cleanup();
    return UISimpleSceneController::HideAsync();
}

void UIProgressiveAdsController::onDestroy() {
    UISimpleSceneController::onDestroy();
    // Covers a screen destroyed without being hidden; after a hide, the cleared flag keeps the
    // callback from being removed twice.
    cleanup();
}

void UIProgressiveAdsController::cleanup() {
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
    if (callbackRegistered && advertisingService)
        advertisingService->removeCallback(Action<>(this, &UIProgressiveAdsController::refreshNodes));
    callbackRegistered = false;
}

void UIProgressiveAdsController::onWatchAndEarnData() {
    if (node()) refreshNodes();
    // The event comes again with later changes, but the promise can be resolved only once.
    if (getWatchAndEarnDataLoadPromise.isPending()) getWatchAndEarnDataLoadPromise.resolve();
}

void UIProgressiveAdsController::onMysteryBoxData() {
    if (mysteryBoxDataUpdatedEventLoadPromise.isPending()) mysteryBoxDataUpdatedEventLoadPromise.resolve();
}

void UIProgressiveAdsController::refreshNodes() {
    // layOutNodes() reads user without a check, so a missing player has to stop here.
    if (alive() && node() && user) refresh().done();
}

Task<> UIProgressiveAdsController::refresh() {
    const bool ready = co_await advertisingService->isRewardAdReady(progressivePlacement);
    if (!alive()) co_return;
    isWatchToEarnReady = ready;
    layOutNodes();
}

void UIProgressiveAdsController::layOutNodes() {
    if (!user->watchAndEarnUserData) return;
    const auto gameData = gameDataService->getCachedGlobalGameData();
    const auto track = currentTrack(user);
    const auto definition =
        track && gameData ? valueOr(gameData->progressiveRewardTracks, track->id, nullptr) : nullptr;
    // Without a known track the whole row is hidden, whereas missing user data above leaves it as
    // it was.
    if (!definition) {
        for (const auto& item : rewardItems) item->node()->setActive(false);
        return;
    }
    // Brings back nodes that an earlier, shorter track had hidden, before this one hides its own.
    for (const auto& item : rewardItems) item->node()->setActive(true);
    std::vector<std::size_t> positions(rewardItems.size());
    std::iota(positions.begin(), positions.end(), std::size_t(0));

    std::vector<std::string> rewardIds;
    for (const auto& id : definition->rewardIds)
        if (!id.empty()) rewardIds.push_back(id);
    // A short track keeps the first and the last places, so that its end always looks like the end.
    const std::size_t count = std::min(rewardIds.size(), rewardItems.size());
    if (count == 0) {
        for (const auto& item : rewardItems) item->node()->setActive(false);
        return;
    }
    if (count < rewardItems.size()) {
        // With 5 nodes and 3 rewards, 2 are dropped: nodes 1 and 2 are hidden and positions
        // becomes 0, 3, 4. With a single reward only node 0 remains.
        const auto dropped = rewardItems.size() - count;
        for (std::size_t index = 1; index <= dropped; ++index) rewardItems[index]->node()->setActive(false);
        positions.erase(positions.begin() + 1, positions.begin() + std::ptrdiff_t(dropped) + 1);
    }
    const auto placement = gameData->getProgressiveRewardsPlacement();
    // Clamped before the cast, as a negative index would turn into a huge number and mark every
    // reward as watched. With next at 1 of 3, reward 0 is watched, 1 can be watched and 2 is
    // locked; at 3 all are watched.
    const auto next = std::size_t(std::max(track->nextToClaimIndex, 0));
    for (std::size_t reward = 0; reward < count; ++reward)
        rewardItems[positions[reward]]->setupItem(isWatchToEarnReady, reward > next, reward < next,
                                                  rewardService->rewardItemFromRewardId(rewardIds[reward]), placement,
                                                  reward == count - 1);
}

void UIProgressiveAdsController::showTimeToReset() {
    const auto track = currentTrack(user);
    if (!track) {
        nextAdIn->setText("---");
        return;
    }
    // A track that started at 08:00 and lasts 24 hours has 12 hours left at 20:00.
    const auto ends = track->startTime + track->duration.toDuration();
    nextAdIn->setText(TimeUtilFormatter::timeRemainingFormat(ends - TimeUtil::now(), true));
}

} // namespace tidelark
