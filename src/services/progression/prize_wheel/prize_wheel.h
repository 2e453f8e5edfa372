// The records of the prize wheel. What a spin wins comes as reward grants.
#pragma once

#include "engine/object/object.h"
#include "engine/time/instant.h"
#include "services/player/store/currency_price.h"

#include <vector>

namespace tidelark {

struct RewardItem;

struct PrizeWheelConfig {
    int bulkSpinAmount = 0;
    CurrencyPrice spinCost;
    CurrencyPrice bulkSpinCost;
    int wheelSlots = 0;
};

struct PrizeWheelUserData {
    std::optional<Instant> endTime;
    int freeSpins = 0;
    /// Counted towards the special reward.
    int specialRewardSpins = 0;
    /// Slot n, from 1, shows the reward "<prefix>.<n>".
    std::string spinRewardPrefix;
    std::string specialRewardId;

    bool isActive() const;
};

struct PrizeWheelSpinRewardDefn {
    std::int64_t id = 0;
    /// Where the wheel stopped, once for each spin.
    std::vector<int> slotIndexes;
    std::vector<Ref<RewardItem>> rewardItems;
};

struct SpinResult {
    std::int64_t spinRewardGrantId = 0;
    std::optional<std::int64_t> specialRewardGrantId;
};

} // namespace tidelark
