// What the wheel's screen, its special prize and its menu button share: the player's wheel and its grants.
#pragma once

#include "engine/async/promise.h"
#include "screens/common/ui_reward_utils.h"
#include "services/progression/prize_wheel/prize_wheel.h"

namespace tidelark {

struct PrizeWheelSpinRewardGrant;
struct RewardGrant;

struct PrizeWheelProcessor {
    /// Claims the grant of a spin or of the special prize. Ends when its rewards have been revealed.
    static Task<> claimPrizeWheelReward(RewardCatalogues catalogues, Ref<RewardGrant> grant);

    static Ref<PrizeWheelUserData> wheel();
    static const PrizeWheelConfig& config();
    static std::string timeLeftText();
    // These two are empty when no such grant is waiting.
    static Ref<RewardGrant> pendingSpecialPrize();
    static Ref<PrizeWheelSpinRewardGrant> pendingSpins(int64_t grantId);
};

} // namespace tidelark
