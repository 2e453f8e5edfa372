/*
 * Looks up star rewards in the game data and sends the claims for them. Fish rewards are found by
 * rarity and star level, location rewards by location level and star points. Only the search for
 * the next fish reward also reads the player's catch book. The claim methods check nothing here
 * and just pass on the command's task.
 */
#include "connection/connection_service_api.h"
#include "platform/stable_sort.h"
#include "services/player/fishing/fish_service.h"
#include "services/player/fishing/fishing_commands.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/rewards/reward_item.h"
#include "services/player/user.h"

namespace tidelark {

Ref<FishStarRewardItem> FishService::getFishStarRewardItem(RarityType rarity, int starLevel) const {
    const auto* byStarLevel = findValue(globalGameData->fishStarRewards, rarity);
    return byStarLevel ? valueOr(*byStarLevel, starLevel) : nullptr;
}

Ref<FishStarRewardItem> FishService::getNextAvailableFishStarRewardItem(const Ref<User>& user,
                                                                        const std::string& fishId) const {
    const auto fish = getFish(fishId);
    const auto location = fish ? getUserLocation(user, fish->locationId) : nullptr;
    // The catch book is keyed by location level, which comes from the location's linked config, so
    // an unlinked location gives no reward.
    if (!location || !location->locationConfig || !user->fishCollection) return nullptr;
    const auto stats = user->fishCollection->getFishStat(location->locationConfig->locationLevel, fishId);
    const auto* byStarLevel = findValue(globalGameData->fishStarRewards, fish->rarity);
    if (!stats || !byStarLevel) return nullptr;

    std::optional<int> lowest;
    // Star level 0 is skipped. With steps 0, 1, 2 and 3 and step 1 claimed, the result is step 2.
    // Taking the minimum means that the map's order does not matter.
    for (const auto& [starLevel, item] : *byStarLevel)
        if (starLevel != 0 && !contains(stats->starRewardsClaimed, starLevel))
            lowest = std::min(starLevel, lowest.value_or(starLevel));
    return lowest ? valueAt(*byStarLevel, *lowest) : nullptr;
}

// Lists every step for the fish's rarity, claimed or not; the user plays no part. An unknown fish
// gives an empty list.
std::vector<Ref<FishStarRewardItem>> FishService::getRewardsForFish(const Ref<User>&, const std::string& fishId) const {
    const auto fish = getFish(fishId);
    const auto* byStarLevel = fish ? findValue(globalGameData->fishStarRewards, fish->rarity) : nullptr;
    if (!byStarLevel) return {};
    std::vector<Ref<FishStarRewardItem>> items;
    for (const auto& [starLevel, item] : *byStarLevel) items.push_back(item);
    // Sorts by the item's own stars, not by the map key it was stored under.
    stableSort(items, {}, [](const auto& item) { return item->stars; });
    return items;
}

Ref<LocationStarRewardItem> FishService::getLocationStarRewardItem(int locationLevel, int starPoints) const {
    const auto* road = findValue(globalGameData->locationStarRewards, locationLevel);
    // Needs an exact match: a number of points between two steps finds nothing.
    return road ? firstOrDefault(*road, [&](const auto& step) { return step->starPoints == starPoints; }) : nullptr;
}

Task<> FishService::claimFishStarReward(std::string fishId, int starLevel) {
    return connectionService->runCommand<ClaimFishStarRewardCommand>({std::move(fishId), starLevel});
}

// The claimed step reaches the catch book through applyCollection, when a delta brings the level's
// new set.
Task<Ref<ClaimLocationStarRewardResult>> FishService::claimLocationStarReward(std::string locationId, int starPoints) {
    return connectionService->runCommand<ClaimLocationStarRewardCommand>({std::move(locationId), starPoints});
}

} // namespace tidelark
