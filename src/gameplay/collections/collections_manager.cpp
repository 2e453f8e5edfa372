/*
 * Compares the live fish collection with a snapshot to find new stars and species, and claims star
 * milestones. Saving the original snapshot resets the results, and each collection update after
 * that adds to them. Star gains are worked out on request from the live total, while new species
 * are gathered in a list as the updates arrive. Claiming goes through the fish service and then
 * notifies the listeners.
 */
#include "gameplay/collections/collections_manager.h"

#include "core/events/event_hub.h"
#include "core/startup/service_locator.h"
#include "core/startup/startup_initializer_manager.h"
#include "engine/describe/describe.h"
#include "gameplay/game_screens.h"
#include "platform/stable_sort.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/rewards/reward_item.h"
#include "services/player/user_service_api.h"
#include "ui_framework/input_lock/input_lock.h"

namespace tidelark {

class LoginManager;

DESCRIBE(CollectionsManager, Component) {}

namespace {

const FishCollection& collection() {
    // Needs a logged-in user whose collection is present; neither is checked.
    return *loggedInUser()->fishCollection;
}

} // namespace

void CollectionsManager::onCreate() {
    SceneObjectSingleton::onCreate();
    StartupInitializerManager::instance()->addInitializer<LoginManager>(this, &CollectionsManager::startupInitializer);
}

void CollectionsManager::startupInitializer() {
    eventHub().subscribe<UserFishCollectionUpdatedEvent>(this, &CollectionsManager::handleColllectionsUpdated);
}

void CollectionsManager::saveOriginalSnapshot(int level) {
    newFish.clear();
    collectionsUpdated = false;
    originalSnapshot = generateSnapshot(level);
    // With the latest snapshot empty, getLatestCollectionSnapshot falls back on the new original.
    latestSnapshot = {};
}

Ref<CollectionsManager::CollectionsSnapshot> CollectionsManager::generateSnapshot(int level) {
    // A level without records gives an empty map, so every species caught there afterwards counts
    // as new.
    return makeRef<CollectionsSnapshot>(level, collection().totalMaxStarsForLocation(level),
                                        valueOr(collection().fishStats, level));
}

int CollectionsManager::getStarsEarnedSinceSnapshot() const {
    if (!originalSnapshot) return 0;
    // With 11 stars in the snapshot and 14 now, the result is 3.
    return collection().totalMaxStarsForLocation(originalSnapshot->level) - originalSnapshot->totalStars;
}

void CollectionsManager::handleColllectionsUpdated() {
    // Updates that arrive before the first snapshot have nothing to be compared with.
    if (!originalSnapshot) return;
    // The handler only raises the flag; saveOriginalSnapshot lowers it.
    if (getStarsEarnedSinceSnapshot() > 0) collectionsUpdated = true;

    const auto* const species = collection().getLocationStats(originalSnapshot->level);
    if (!species) return;
    for (const auto& [fishId, stats] : *species) {
        // The snapshot stays the same between updates, so newFish is searched too, or a second
        // update would list the same species again.
        if (originalSnapshot->fishStats.contains(fishId) || contains(newFish, fishId)) continue;
        newFish.push_back(fishId);
        collectionsUpdated = true;
    }
}

std::vector<Ref<LocationStarRewardItem>> CollectionsManager::getLocationRewards(const Ref<FishingLocation>& location) {
    const auto gameData = cachedGameData();
    // A copy is sorted, which leaves the order in the shared game data alone. Milestones with
    // equal stars keep their relative order.
    auto milestones = valueOr(gameData->locationStarRewards, location->locationLevel);
    stableSort(milestones, {}, [](const auto& milestone) { return milestone->starPoints; });
    return milestones;
}

bool CollectionsManager::hasUnclaimedRewards(const Ref<FishingLocation>& location) {
    return std::ranges::any_of(getLocationRewards(location), [&](const auto& milestone) {
        return collection().hasLocationRewardToClaim(location->locationLevel, milestone->starPoints);
    });
}

Task<> CollectionsManager::claimReward(Ref<FishingLocation> location, Ref<LocationStarRewardItem> rewardData) {
    // Checked before the lock is taken, so a milestone that is not waiting neither blocks input
    // nor sends a request.
    if (!collection().hasLocationRewardToClaim(location->locationLevel, rewardData->starPoints)) co_return;

    // The lock is held until the coroutine ends, by whichever way it leaves.
    const InputLock lock("FISH_COLLECTION_BUTTON_LOCK", BusyIndicator::Allowed);
    const auto claim =
        co_await getService<FishServiceApi>()->claimLocationStarReward(location->id, rewardData->starPoints);
    // The manager may have been destroyed during the request, and the signal below is its member.
    if (!alive()) co_return;
    // The reveal is started but not awaited, so the listeners hear of the claim while it may still
    // be showing.
    gameScreens().revealReward(rewardData->rewardId, claim->rewardedItem).done();
    onStarRoadUpdated();
}

} // namespace tidelark
