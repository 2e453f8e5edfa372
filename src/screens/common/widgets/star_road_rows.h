// The rows of a star road, from the top: each milestone with a spacer below it, and last the start.
#pragma once

#include "engine/async/promise.h"
#include "gameplay/collections/collections_manager.h"
#include "ui_toolkit/lists/simple_base_model.h"

namespace tidelark {

struct FishingLocation;
struct LocationStarRewardItem;

class EmptyRowScrollModel : public SimpleBaseModel {
public:
    EmptyRowScrollModel() : SimpleBaseModel("EmptyRow") {}
    ViewHolderFactory GetNewModelViewHolder() const override;
};

class LocationCapsScrollModel : public SimpleBaseModel {
public:
    /// Both ends look the same.
    explicit LocationCapsScrollModel(bool isStart) : SimpleBaseModel("StartTag") {}
    ViewHolderFactory GetNewModelViewHolder() const override;
};

class LocationRewardScrollModel : public SimpleBaseModel {
public:
    explicit LocationRewardScrollModel(bool isLong = false);
    ViewHolderFactory GetNewModelViewHolder() const override;

    Ref<LocationStarRewardItem> rewards;
    Ref<FishingLocation> location;
    int starPoints = 0;
    /// The star points of the milestone below.
    int previousStars = 0;
    Ref<EmptyRowScrollModel> emptyRowModel;
    /// The location's stars before the catch, and now.
    int originalMaxStars = 0;
    int currentMaxStars = 0;
    bool skipAnimation = false;
    /// Set by the row that shows this model. Test `callable()` first.
    Callback<Task<>()> onAnimateStars;

    int numStars() const { return starPoints - previousStars; }
    /// Of this milestone's stretch of the road: the stars held before the catch, and those it added.
    int originalStars() const { return starsWithin(originalMaxStars); }
    int newStars() const { return std::max(0, starsWithin(currentMaxStars) - originalStars()); }

private:
    int starsWithin(int total) const { return std::max(0, std::min(starPoints, total) - previousStars); }
};

/// From the highest milestone down to the start. With a snapshot, the rows animate the stars earned since.
std::vector<Ref<SimpleBaseModel>> starRoadRows(const Ref<FishingLocation>& location,
                                               const Ref<CollectionsManager::CollectionsSnapshot>& snapshot = {});

} // namespace tidelark
