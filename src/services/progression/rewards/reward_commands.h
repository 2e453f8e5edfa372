// Claiming reward grants.
#pragma once

#include "connection/commands/client_command.h"
#include "connection/service_exception.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/rewards/rewarded_item.h"

namespace tidelark {

struct ClaimRewardGrantsCommand : ClientCommand {
    struct Params {
        GrantReason grantReason{};
        std::vector<std::int64_t> grantIds;
    };
    struct Result {
        std::vector<Ref<ClaimedRewardGrant>> claimedRewardGrants;
    };
};

/// For debugging; the game never sends it.
struct GrantPassivePCBonusDebugCommand : ClientCommand {
    struct Params {
        int passiveBonusPercent = 0;
        std::optional<Instant> expiresAt;
    };
    struct Result {
        Ref<ServiceException> exception;
    };
};

} // namespace tidelark
