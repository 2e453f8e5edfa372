// Rewards that the server has granted and that wait on the player until they are claimed.
#pragma once

#include "core/events/event_hub_event.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/rewards/reward_item.h"
#include "services/player/rewards/rewarded_item.h"

namespace tidelark {

/// Raised when grants are added and after a claim, and for a new subscriber.
struct GlobalRewardsToClaimUpdatedEvent : EventHubEvent {
    std::vector<Ref<RewardGrant>> rewardsToClaim;
};

struct ClaimedRewardGrantsEvent : EventHubEvent {
    std::vector<Ref<ClaimedRewardGrant>> claimedRewardGrants;
};

class RewardServiceApi {
public:
    virtual ~RewardServiceApi() = default;

    /// The definition in the static game data, if there is one.
    virtual Ref<RewardItem> rewardItemFromRewardId(const std::string& rewardId) const = 0;
    /// Every pending grant.
    virtual std::vector<Ref<RewardGrant>> getFilteredRewardsToClaim() const = 0;
    virtual Task<std::vector<Ref<ClaimedRewardGrant>>> claimRewardGrants(std::vector<std::int64_t> grantIds,
                                                                         GrantReason grantReason) = 0;
    /// Rejected when the server claims nothing.
    virtual Task<Ref<ClaimedRewardGrant>> claimRewardGrant(std::int64_t grantId, GrantReason grantReason) = 0;
    /// The same, rejected with a RequestException when the server refuses the claim, where the others take the game
    /// back to its start. The grant then keeps waiting.
    virtual Task<Ref<ClaimedRewardGrant>> tryClaimRewardGrant(std::int64_t grantId, GrantReason grantReason) = 0;
};

} // namespace tidelark
