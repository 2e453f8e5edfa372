// What adventures pay out, and the leaderboard that decides a group's placement rewards.
#pragma once

#include "engine/object/containers.h"
#include "engine/object/object.h"
#include "services/player/gamedata/fishing_enums.h"

namespace tidelark {

struct BagReward;
struct RewardedItem;

/// What the claim of a goal or a tier gave.
struct AdventureReward {
    std::vector<Ref<RewardedItem>> rewardedItems;
    Ref<RewardedItem> rewardedBagItem;
    Ref<BagReward> bagReward;
};

/// One row of a table of placement rewards.
struct AdventureGroupRewardDefn {
    std::int64_t id = 0;
    std::string adventureId;
    std::string adventureGroupId;
    int place = 0;
    int coins = 0;
    int cash = 0;
    std::vector<std::string> fishPackIds;
    std::vector<std::string> specificFishPackIds;
    std::vector<std::string> rodPackIds;
    std::vector<std::string> boostPackIds;
    OrderedMap<BoostType, int> boosts;
};

struct AdventureLeaderboard {
    struct Entry {
        std::string userId;
        std::int64_t points = 0;
        int tiebreaker = 0;
        int rankIndex = 0;
    };

    std::string adventureGroupId;
    /// In the server's order.
    std::vector<Ref<Entry>> entries;

    /// For sorting: whether `a` ranks above `b`.
    static bool DESCENDING_SORT(const Ref<Entry>& a, const Ref<Entry>& b);
};

} // namespace tidelark
