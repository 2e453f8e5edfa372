/*
 * Describes the payouts and the leaderboard for reading, and defines the order in which
 * leaderboard entries rank.
 */
#include "services/progression/adventures/adventure_rewards.h"

#include "engine/describe/describe.h"
#include "services/player/rewards/bag_reward.h"
#include "services/player/rewards/rewarded_item.h"

#include <tuple>

namespace tidelark {

DESCRIBE(AdventureReward) {
    FIELDS(rewardedItems, rewardedBagItem, bagReward);
}
DESCRIBE(AdventureGroupRewardDefn) {
    FIELDS(id, adventureId, adventureGroupId, place, coins, cash, fishPackIds, specificFishPackIds, rodPackIds,
           boostPackIds, boosts);
}
DESCRIBE(AdventureLeaderboard::Entry) {
    FIELDS(userId, points, tiebreaker, rankIndex);
}
DESCRIBE(AdventureLeaderboard) {
    FIELDS(adventureGroupId, entries);
}

bool AdventureLeaderboard::DESCENDING_SORT(const Ref<Entry>& a, const Ref<Entry>& b) {
    // Points and tiebreaker are swapped between the sides, so higher ranks first; userId is not,
    // so on a full tie "a1" comes before "b2".
    return std::tie(b->points, b->tiebreaker, a->userId) < std::tie(a->points, a->tiebreaker, b->userId);
}

} // namespace tidelark
