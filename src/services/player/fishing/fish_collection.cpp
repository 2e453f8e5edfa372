/*
 * Answers questions about the player's catches at a location by summing one statistic over its
 * fish, and compares the star total with reward thresholds. A location without statistics counts
 * as zero.
 */
#include "services/player/fishing/fish_collection.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(FishCollection::FishStats) {
    FIELDS(maxWeight, maxStars, maxPoints, totalWeight, totalCaught, starRewardsClaimed);
}

DESCRIBE(FishCollection) {
    FIELDS(fishStats, locationStarRewardsClaimed);
}

// The member pointer picks the statistic, and the sum has that member's own type. Each stored
// entry is dereferenced, so none may be null.
template <class T>
static T sumOf(const FishCollection::StatsByFish* statsByFish, T FishCollection::FishStats::* member) {
    T sum = 0;
    if (statsByFish)
        for (const auto& [fishId, stats] : *statsByFish) sum += (*stats).*member;
    return sum;
}

Ref<FishCollection::FishStats> FishCollection::getFishStat(int locationLevel, const std::string& fishId) const {
    const StatsByFish* statsByFish = getLocationStats(locationLevel);
    return statsByFish ? valueOr(*statsByFish, fishId) : nullptr;
}

int FishCollection::totalMaxStarsForLocation(int locationLevel) const {
    return sumOf(getLocationStats(locationLevel), &FishStats::maxStars);
}

int FishCollection::totalMaxPointsForLocation(int locationLevel) const {
    return sumOf(getLocationStats(locationLevel), &FishStats::maxPoints);
}

int64_t FishCollection::totalFishCaughtForLocation(int locationLevel) const {
    return sumOf(getLocationStats(locationLevel), &FishStats::totalCaught);
}

bool FishCollection::isNotAvailableToClaimYet(int locationLevel, int starPoints) const {
    // Reaching the threshold exactly is enough.
    return totalMaxStarsForLocation(locationLevel) < starPoints;
}

bool FishCollection::hasLocationRewardToClaim(int locationLevel, int starPoints) const {
    // Claimed rewards are keyed by their star threshold. With 30 stars and 10 and 20 claimed, the
    // reward at 30 can be claimed; no entry for the location means nothing is claimed yet.
    const auto* claimed = findValue(locationStarRewardsClaimed, locationLevel);
    return !isNotAvailableToClaimYet(locationLevel, starPoints) && !(claimed && claimed->contains(starPoints));
}

} // namespace tidelark
