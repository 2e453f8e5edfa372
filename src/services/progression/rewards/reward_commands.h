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

namespace refusable {
/// The same command on the wire, for a caller that goes on without the reward when the server refuses it.
struct ClaimRewardGrantsCommand : tidelark::ClaimRewardGrantsCommand {
    static constexpr bool callerHandlesRefusal = true;
};
} // namespace refusable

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
