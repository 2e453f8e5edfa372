// Rewards that can be claimed again after a wait.
#pragma once

#include "engine/time/instant.h"
#include "services/player/rewards/rewarded_item.h"

namespace tidelark {

// Holds one claim timer per reward type, and the result of a claim: the items given and the next
// claim time.
enum class TimedRewardType { FREE_TICKET };

struct TimedRewardData {
    struct TimerData {
        std::optional<Instant> nextClaimTime;
        std::optional<Instant> lastClaimTime;
        int numClaims = 0;

        bool canClaim() const;
    };

    OrderedMap<TimedRewardType, TimerData> timers;
};

// Adds nothing to a timer, so `canClaim` works on it directly.
struct TimedTicketData : TimedRewardData::TimerData {};

struct TimedReward {
    std::optional<Instant> nextClaimTime;
    std::vector<Ref<RewardedItem>> rewardedItems;
};

} // namespace tidelark
