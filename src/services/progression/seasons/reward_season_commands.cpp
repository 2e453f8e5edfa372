/*
 * Names the parameter fields of the stage claim and the stage purchase, and the one result field,
 * which belongs to the claim.
 */
#include "services/progression/seasons/reward_season_commands.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(ClaimRewardSeasonRewardCommand::Params) {
    FIELDS(seasonId, stage, standard);
}
DESCRIBE(ClaimRewardSeasonRewardCommand::Result) {
    FIELD(rewardedItem);
}
DESCRIBE(PurchaseRewardSeasonStageUnlockCommand::Params) {
    FIELDS(seasonId, stage, expectedPrice);
}

} // namespace tidelark
