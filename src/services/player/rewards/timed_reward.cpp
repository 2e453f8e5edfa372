/*
 * Maps timed rewards and their claim timers to serialized fields, and decides whether a timer is
 * ripe.
 */
#include "services/player/rewards/timed_reward.h"

#include "core/time/time_util.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(TimedRewardType, FREE_TICKET);

DESCRIBE(TimedRewardData::TimerData) {
    FIELDS(nextClaimTime, lastClaimTime, numClaims);
}

DESCRIBE(TimedRewardData) {
    FIELD(timers);
}

DESCRIBE(TimedTicketData, TimedRewardData::TimerData) {}

DESCRIBE(TimedReward) {
    FIELDS(nextClaimTime, rewardedItems);
}

// Without a next claim time the answer is no. The claim opens at the exact moment stored, not just
// after it.
bool TimedRewardData::TimerData::canClaim() const {
    return nextClaimTime && TimeUtil::gameTimeNow() >= *nextClaimTime;
}

} // namespace tidelark
