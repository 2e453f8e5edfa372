/*
 * Lists the fields that the three mission commands send, and the reward that a claim brings back.
 */
#include "services/progression/achievements/achievement_commands.h"

#include "engine/describe/describe.h"
#include "services/player/rewards/bag_reward.h"
#include "services/player/rewards/rewarded_item.h"

namespace tidelark {

DESCRIBE(AchievementReward) {
    FIELDS(rewardedItem, rewardedBagItem, bagReward);
}
DESCRIBE(ClaimAchievementRewardCommand::Params) {
    FIELDS(achievementId, itemIndex);
}
DESCRIBE(ClaimAchievementRewardCommand::Result) {
    FIELD(achievementReward);
}
// The index is a plain int here, unlike in a claim, because a skip concerns one goal and not the
// group.
DESCRIBE(SkipAchievementItemCommand::Params) {
    FIELDS(achievementId, itemIndex);
}
DESCRIBE(UpgradeAchievementRewardsCommand::Params) {
    FIELD(achievementId);
}

} // namespace tidelark
