/*
 * Describes the reward commands field by field; the `refusable` variant inherits its parameter and
 * result types, so the claim entries here serve both.
 */
#include "services/progression/rewards/reward_commands.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(ClaimRewardGrantsCommand::Params) {
    FIELDS(grantReason, grantIds);
}
DESCRIBE(ClaimRewardGrantsCommand::Result) {
    FIELD(claimedRewardGrants);
}
DESCRIBE(GrantPassivePCBonusDebugCommand::Params) {
    FIELDS(passiveBonusPercent, expiresAt);
}
DESCRIBE(GrantPassivePCBonusDebugCommand::Result) {
    FIELD(exception);
}

} // namespace tidelark
