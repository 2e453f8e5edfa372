// What the collections screen and the star road after a catch both show of a location.
#pragma once

#include "screens/common/widgets/star_road_rows.h"

#include <vector>

namespace tidelark {

class BelSlider;
class FishServiceApi;
struct Fish;

/// The rows of a location's road, and how far along it the player is.
struct StarRoad {
    Ref<FishingLocation> location;
    /// As the list shows them, the highest milestone first.
    std::vector<Ref<SimpleBaseModel>> starLadderViewData;

    /// The lowest first.
    std::vector<Ref<LocationRewardScrollModel>> milestones() const;
    int stars() const;
    /// Those of the highest milestone; 0 for a location without any.
    int goal() const;
    std::string percentText() const;
    // Each is empty when there is no such milestone.
    Ref<LocationRewardScrollModel> firstToClaim() const;
    Ref<LocationRewardScrollModel> firstNotReached() const;
    int indexOf(const Ref<SimpleBaseModel>& row) const;
};

/// Those of a location that the catch book counts: all but the generic one.
std::vector<Ref<Fish>> collectibleFish(FishServiceApi& fishService, const Ref<FishingLocation>& location);

/// Over one second.
void glideTo(BelSlider& bar, int value, int max);

} // namespace tidelark
