// The player's catch book: the best and total results for each fish, and the star rewards claimed.
#pragma once

#include "engine/object/containers.h"
#include "engine/object/object.h"

namespace tidelark {

struct FishCollection {
    struct FishStats {
        float maxWeight = 0;
        int maxStars = 0;
        int maxPoints = 0;
        double totalWeight = 0;
        int64_t totalCaught = 0;
        std::vector<int> starRewardsClaimed;
    };

    using StatsByFish = OrderedMap<std::string, Ref<FishStats>>;
    using StatsByLevel = OrderedMap<int, StatsByFish>;

    /// By location level, then fish id.
    StatsByLevel fishStats;
    /// By location level, the star points of the steps claimed.
    OrderedMap<int, OrderedSet<int>> locationStarRewardsClaimed;

    /// Null for a level without a catch. Valid until the next delta.
    const StatsByFish* getLocationStats(int locationLevel) const { return findValue(fishStats, locationLevel); }
    Ref<FishStats> getFishStat(int locationLevel, const std::string& fishId) const;
    int totalMaxStarsForLocation(int locationLevel) const;
    int totalMaxPointsForLocation(int locationLevel) const;
    int64_t totalFishCaughtForLocation(int locationLevel) const;
    bool isNotAvailableToClaimYet(int locationLevel, int starPoints) const;
    bool hasLocationRewardToClaim(int locationLevel, int starPoints) const;
};

} // namespace tidelark
