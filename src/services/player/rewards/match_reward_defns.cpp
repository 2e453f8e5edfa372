/*
 * Describes the results of duels and battles for serialization, with no logic of its own.
 */
#include "services/player/rewards/match_reward_defns.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(h2HRewardsDefn::PlacementType, WON, LOST, TIED);
// Mystery bags and medals have separate award enums. Both use the name NONE_MAXED_OUT, so the
// qualified type matters, and only medals also have a plain NONE.
DESCRIBE_ENUM(h2HRewardsDefn::MysteryBagAwardType, AWARDED, NONE_MAXED_OUT);
DESCRIBE_ENUM(h2HRewardsDefn::BagAssetType, rods, lures);
DESCRIBE_ENUM(h2HRewardsDefn::MedalAwardType, NONE, AWARDED, NONE_MAXED_OUT);

DESCRIBE(h2HRewardsDefn) {
    FIELDS(id, rewardIds, matchId, placementType, place, coinsWon, mysteryBagAwardType, mysteryBagType,
           mysteryBagAssetType, medals, possibleTrophiesEarned, opponentsTrophiesEarned, medalAwardType);
}

DESCRIBE(BattleRewardDefn) {
    FIELDS(id, battleId, winnerUserId, place, isFinalStage, clubBagType, stageCount);
}

} // namespace tidelark
