// Bags as missions and adventures promise them, and a tournament's rewards by rank.
#pragma once

#include "engine/object/containers.h"
#include "engine/object/object.h"
#include "services/player/gamedata/fishing_enums.h"

#include <optional>

namespace tidelark {

struct BagReward {
    BagType bagType{};
    int tier = 0;
    int numInstances = 0;
};

struct BagRewardPreview {
    struct RewardDefn {
        int maxRank = 0;
        int coins = 0;
        int cash = 0;
        int seasonPoints = 0;
        std::optional<BagType> fishPackBagType;
        int fishPackAmount = 0;
        std::optional<BagType> rodPackBagType;
        int rodPackAmount = 0;
        OrderedMap<BoostType, int> boosts;
    };

    std::vector<Ref<RewardDefn>> rewards;

    /// Shares nothing with the original.
    Ref<BagRewardPreview> clone() const;
};

} // namespace tidelark
