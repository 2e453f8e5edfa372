/*
 * Counts the star rewards that the player has earned but not claimed, for the selected location
 * and for each fish in the game data. onCreate recounts on changes in the collection, the
 * locations or the game data. The base badge shows the sum of both counts, the derived ones a
 * single count.
 */
#include "screens/menu/badges/collections_badges.h"

#include "engine/describe/describe.h"
#include "gameplay/collections/collections_manager.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/rewards/reward_item.h"
#include "services/player/user_service_api.h"

#include <algorithm>

namespace tidelark {

DESCRIBE(CollectionsBadgeController, BadgeController) {
    NEEDS(fishService);
}
DESCRIBE(LocationStarRewardsBadgeController, CollectionsBadgeController) {}
DESCRIBE(FishStarRewardsBadgeController, CollectionsBadgeController) {}

namespace {

// Generic fish never count. For the rest the most stars reached are compared with the next reward:
// at 3 stars a reward for 2 counts, one for 4 does not.
bool hasStarRewardToClaim(FishServiceApi& fishService, const Ref<User>& user, const Fish& fish) {
    if (fish.rarity == RarityType::generic) return false;
    const auto reward = fishService.getNextAvailableFishStarRewardItem(user, fish.id);
    if (!reward) return false;
    const int level = fishService.getFishingLocationConfig(fish.locationId)->locationLevel;
    return user->fishCollection->getFishStat(level, fish.id)->maxStars >= reward->stars;
}

} // namespace

void CollectionsBadgeController::onCreate() {
    // updateController is virtual, so one set of subscriptions serves the derived badges too.
    const auto recount = [this] { updateController(); };
    eventHub().subscribe<UserFishCollectionUpdatedEvent>(this, recount);
    eventHub().subscribe<UserLocationsUpdatedEvent>(this, recount);
    eventHub().subscribe<GlobalGameDataEvent>(this, recount);
}

void CollectionsBadgeController::updateController() {
    UpdateBadges(getLocationStarRewardAvailableCount() + getFishStarRewardAvailableCount());
}

int CollectionsBadgeController::getLocationStarRewardAvailableCount() const {
    const auto user = loggedInUser();
    // Without a user or cached game data the count is 0, and a later event counts again.
    if (!user || !cachedGameData()) return 0;
    const auto location = user->inventory->selectedUserLocation->locationConfig;
    return int(std::ranges::count_if(CollectionsManager::getLocationRewards(location), [&](const auto& reward) {
        return user->fishCollection->hasLocationRewardToClaim(location->locationLevel, reward->starPoints);
    }));
}

int CollectionsBadgeController::getFishStarRewardAvailableCount() const {
    const auto user = loggedInUser();
    const auto gameData = cachedGameData();
    if (!user || !gameData) return 0;
    int count = 0;
    for (const auto& [id, fish] : gameData->fish) count += hasStarRewardToClaim(*fishService, user, *fish);
    return count;
}

} // namespace tidelark
