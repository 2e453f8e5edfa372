// The implementation of RewardServiceApi, and the rules for merging several rewards into one.
#pragma once

#include "services/progression/progression_service.h"
#include "services/progression/rewards/reward_service_api.h"

namespace tidelark {

struct GlobalGameData;
struct RewardInstance;

class RewardService : public ProgressionService, public RewardServiceApi {
public:
    RewardService();

    Ref<RewardItem> rewardItemFromRewardId(const std::string& rewardId) const override;
    std::vector<Ref<RewardGrant>> getFilteredRewardsToClaim() const override;
    Task<std::vector<Ref<ClaimedRewardGrant>>> claimRewardGrants(std::vector<std::int64_t> grantIds,
                                                                 GrantReason grantReason) override;
    Task<Ref<ClaimedRewardGrant>> claimRewardGrant(std::int64_t grantId, GrantReason grantReason) override;
    Task<Ref<ClaimedRewardGrant>> tryClaimRewardGrant(std::int64_t grantId, GrantReason grantReason) override;

    // Adventure currency is never merged. An empty item adds nothing.
    static void aggregateRewardItem(RewardItem& aggregatedRewardItem, const Ref<RewardItem>& rewardItem);
    static void aggregateRewardedItem(RewardedItem& aggregatedRewardedItem, const Ref<RewardedItem>& rewardedItem);
    static Ref<RewardedItem> GetRewardedItemFromRewardInstance(const Ref<RewardInstance>& rewardInstance);
    // The number of lines that the merged rewards show.
    static int getNumberOfRewards(const std::vector<Ref<RewardItem>>& rewardItems);
    static int getNumberOfRewarded(const std::vector<Ref<RewardedItem>>& rewardedItems);

    /// The reward stands for the highest tier that the player has unlocked.
    static bool isHighestTierReward(std::string_view id);
    /// From the id's last dotted part; `special` when that names no bag.
    static BagType getBagTypeFromRewardId(std::string_view rewardId);
    /// The same, from the part before the last.
    static BagType getBagTypeFromRewardIdLocationPack(std::string_view rewardId);

private:
    void handleSidebandData(const SidebandData& sideband) override;
    void publishRewardsToClaim();
    template <class Command>
    Task<std::vector<Ref<ClaimedRewardGrant>>> claim(std::vector<std::int64_t> grantIds, GrantReason grantReason);
    void fixupRewards();

    Ref<GlobalGameData> globalGameData;
    EventHubChannel<GlobalRewardsToClaimUpdatedEvent> _rewardsToClaimChannel;
    EventHubChannel<ClaimedRewardGrantsEvent> _claimedChannel;
};

} // namespace tidelark
