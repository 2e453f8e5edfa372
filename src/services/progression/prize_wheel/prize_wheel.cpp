/*
 * Describes the prize wheel's records for the describe layer and decides whether the wheel is
 * running.
 */
#include "services/progression/prize_wheel/prize_wheel.h"

#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "services/player/rewards/reward_item.h"

namespace tidelark {

DESCRIBE(PrizeWheelConfig) {
    FIELDS(bulkSpinAmount, spinCost, bulkSpinCost, wheelSlots);
}
DESCRIBE(PrizeWheelUserData) {
    FIELDS(endTime, freeSpins, specialRewardSpins, spinRewardPrefix, specialRewardId);
}
DESCRIBE(PrizeWheelSpinRewardDefn) {
    FIELDS(id, slotIndexes, rewardItems);
}
DESCRIBE(SpinResult) {
    FIELDS(spinRewardGrantId, specialRewardGrantId);
}

// Without an end time the wheel is not active. The comparison is strict, so it is already over at
// the end time itself.
bool PrizeWheelUserData::isActive() const {
    return endTime && TimeUtil::now() < *endTime;
}

} // namespace tidelark
