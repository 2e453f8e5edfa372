/*
 * Tracks what the player gains in one location's fish collection since a snapshot, and builds and
 * claims the rewards of its star road. saveOriginalSnapshot sets the baseline; each collection
 * event is then compared with it to raise collectionsUpdated and gather new fish. The road's rows
 * come from the location's sorted milestones and the current star total. A successful claim raises
 * onStarRoadUpdated, so that listeners can renew what they show.
 */
#include "screens/equipment/collections/collections_manager.h"

#include "core/events/event_hub.h"
#include "core/startup/service_locator.h"
#include "core/startup/startup_initializer_manager.h"
#include "engine/describe/describe.h"
#include "platform/stable_sort.h"
#include "screens/equipment/collections/star_road_rows.h"
#include "screens/rewards/descriptions/ui_reward_utils.h"
#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/rewards/reward_item.h"
#include "services/player/user_service_api.h"
#include "ui_framework/input_lock/input_lock.h"

namespace tidelark {

// Serves only as the template argument of addInitializer below, so a declaration is enough.
class LoginManager;

DESCRIBE(CollectionsManager, Component) {}

namespace {

// Looks up the logged-in user on each call, so no reference to an earlier user's collection is
// kept. It needs a logged-in user with a collection.
const FishCollection& collection() {
    return *loggedInUser()->fishCollection;
}

} // namespace

void CollectionsManager::onCreate() {
    SceneObjectSingleton::onCreate();
    // The subscription is left to an initializer registered with LoginManager, as the event
    // handler reads the logged-in user's collection.
    StartupInitializerManager::instance()->addInitializer<LoginManager>(this, &CollectionsManager::startupInitializer);
}

void CollectionsManager::startupInitializer() {
    eventHub().subscribe<UserFishCollectionUpdatedEvent>(this, &CollectionsManager::handleColllectionsUpdated);
}

void CollectionsManager::saveOriginalSnapshot(int level) {
    // What was gathered against the old baseline goes with it; otherwise its new fish would be
    // reported for the new one.
    newFish.clear();
    collectionsUpdated = false;
    originalSnapshot = generateSnapshot(level);
    latestSnapshot = {};
}

Ref<CollectionsManager::CollectionsSnapshot> CollectionsManager::generateSnapshot(int level) {
    return makeRef<CollectionsSnapshot>(level, collection().totalMaxStarsForLocation(level),
                                        valueOr(collection().fishStats, level));
}

int CollectionsManager::getStarsEarnedSinceSnapshot() const {
    if (!originalSnapshot) return 0;
    // The current total is taken for the snapshot's own location: 14 stars then and 17 now give 3.
    // Without a snapshot the result is 0.
    return collection().totalMaxStarsForLocation(originalSnapshot->level) - originalSnapshot->totalStars;
}

void CollectionsManager::handleColllectionsUpdated() {
    if (!originalSnapshot) return;
    if (getStarsEarnedSinceSnapshot() > 0) collectionsUpdated = true;

    const auto* const species = collection().getLocationStats(originalSnapshot->level);
    if (!species) return;
    for (const auto& [fishId, stats] : *species) {
        // Each event walks all species of the location again, so a fish found new by an earlier
        // event has to be skipped here, or it would be listed twice.
        if (originalSnapshot->fishStats.contains(fishId) || contains(newFish, fishId)) continue;
        newFish.push_back(fishId);
        collectionsUpdated = true;
    }
}

std::vector<Ref<LocationStarRewardItem>> CollectionsManager::getLocationRewards(const Ref<FishingLocation>& location) {
    const auto gameData = cachedGameData();
    // This is a copy, so sorting it leaves the cached game data in its own order.
    auto milestones = valueOr(gameData->locationStarRewards, location->locationLevel);
    stableSort(milestones, {}, [](const auto& milestone) { return milestone->starPoints; });
    return milestones;
}

bool CollectionsManager::hasUnclaimedRewards(const Ref<FishingLocation>& location) {
    return std::ranges::any_of(getLocationRewards(location), [&](const auto& milestone) {
        return collection().hasLocationRewardToClaim(location->locationLevel, milestone->starPoints);
    });
}

std::vector<Ref<SimpleBaseModel>> CollectionsManager::getStarRoadScrollData(const Ref<FishingLocation>& location,
                                                                            const Ref<CollectionsSnapshot>& snapshot) {
    const int stars = collection().totalMaxStarsForLocation(location->locationLevel);
    // The road is built from its start upwards and turned round at the end. Two milestones give
    // cap, gap, reward, gap, reward, which reversed puts the highest reward on top and the cap at
    // the bottom.
    std::vector<Ref<SimpleBaseModel>> rows{makeRef<LocationCapsScrollModel>(true)};
    int previousStars = 0;
    for (const auto& milestone : getLocationRewards(location)) {
        // Only the cap is in the list at this point, so a size of 1 marks the lowest milestone.
        const bool isFirst = rows.size() == 1;
        const auto row = makeRef<LocationRewardScrollModel>(isFirst);
        row->rewards = milestone;
        row->location = location;
        row->starPoints = milestone->starPoints;
        // The exchange hands over the previous milestone's points and stores this one's in a
        // single step: milestones at 10 and 25 get 0 and 10.
        row->previousStars = std::exchange(previousStars, milestone->starPoints);
        row->emptyRowModel = makeRef<EmptyRowScrollModel>();
        // Without a snapshot there is no gain to animate, and both totals are the current one.
        // With a snapshot of 12 stars and 18 now, the row gets 12 as original and 18 as current.
        row->skipAnimation = !snapshot;
        row->originalMaxStars = snapshot ? snapshot->totalStars : stars;
        row->currentMaxStars = stars;
        rows.emplace_back(row->emptyRowModel);
        rows.emplace_back(row);
    }
    std::ranges::reverse(rows);
    return rows;
}

Task<> CollectionsManager::claimReward(Ref<FishingLocation> location, Ref<LocationStarRewardItem> rewardData) {
    // Asked before the lock is taken, so a reward that cannot be claimed ends here with no lock
    // and no request.
    if (!collection().hasLocationRewardToClaim(location->locationLevel, rewardData->starPoints)) co_return;

    // As a local of the coroutine the lock spans the request and ends on either return, so a
    // second tap cannot send the claim again meanwhile.
    const InputLock lock("FISH_COLLECTION_BUTTON_LOCK", BusyIndicator::Allowed);
    const auto claim =
        co_await getService<FishServiceApi>()->claimLocationStarReward(location->id, rewardData->starPoints);
    // The component may have been destroyed during the request; then neither the reveal nor the
    // event is started.
    if (!alive()) co_return;
    const auto rewards =
        UIRewardUtils::decorateRewardedDescriptionsWithPreviewInfo(rewardData->rewardId, claim->rewardedItem);
    // The reveal is not awaited, so the star road is reported as updated without waiting for the
    // player to finish it.
    makeRef<MultiRewardClaimer>(rewards)->run().done();
    onStarRoadUpdated();
}

} // namespace tidelark
