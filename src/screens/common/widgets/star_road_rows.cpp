/*
 * Builds the list models of a location's star road and pairs each model type with the view holder
 * that draws it. Milestones are walked from the lowest up, each taking the previous one's star
 * points as its lower bound, and the finished list is then reversed for display. Spacer and start
 * rows use a holder that binds no data, while milestone rows hand their model to a controller.
 */
#include "screens/common/widgets/star_road_rows.h"

#include "screens/common/widgets/collections_milestone_controller.h"
#include "services/player/gamedata/fish.h"
#include "services/player/rewards/reward_item.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "ui_toolkit/lists/simple_base_vh.h"

namespace tidelark {
namespace {

/// For a row that shows nothing of its model.
template <class Model>
class PlainViewHolder : public SimpleBaseVH {
    // Compares the exact type, so a model derived from this one is not accepted.
    bool CanPresentModelType(std::type_index type) const override { return type == typeid(Model); }

    void UpdateViews(const Ref<SimpleBaseModel>& model) override {
        SimpleBaseVH::UpdateViews(model);
        if (!is<Model>(model)) logError("{}: Failed to update view items.", readableTypeName(typeid(Model)));
    }
};
using UIEmptyRowViewHolder = PlainViewHolder<EmptyRowScrollModel>;
using UILocationCapsViewHolder = PlainViewHolder<LocationCapsScrollModel>;

class UIRewardScrollViewHolder : public ControllerVH<LocationRewardScrollModel, CollectionsMilestoneController> {
    void bind(const Ref<LocationRewardScrollModel>& model) override { controller->setData(model); }
};

} // namespace

SimpleBaseModel::ViewHolderFactory EmptyRowScrollModel::GetNewModelViewHolder() const {
    return makeViewHolder<UIEmptyRowViewHolder>;
}

SimpleBaseModel::ViewHolderFactory LocationCapsScrollModel::GetNewModelViewHolder() const {
    return makeViewHolder<UILocationCapsViewHolder>;
}

// The flag only picks the template. starRoadRows() sets it for the lowest milestone alone.
LocationRewardScrollModel::LocationRewardScrollModel(bool isLong)
    : SimpleBaseModel(isLong ? "ui_collections_starRoad_mileStone_container_50"
                             : "ui_collections_starRoad_mileStone_container_10") {}

SimpleBaseModel::ViewHolderFactory LocationRewardScrollModel::GetNewModelViewHolder() const {
    return makeViewHolder<UIRewardScrollViewHolder>;
}

std::vector<Ref<SimpleBaseModel>> starRoadRows(const Ref<FishingLocation>& location,
                                               const Ref<CollectionsManager::CollectionsSnapshot>& snapshot) {
    const int stars = loggedInUser()->fishCollection->totalMaxStarsForLocation(location->locationLevel);
    std::vector<Ref<SimpleBaseModel>> rows{makeRef<LocationCapsScrollModel>(true)};
    int previousStars = 0;
    for (const auto& milestone : CollectionsManager::getLocationRewards(location)) {
        // Only the start row is in the list at this point, so a size of 1 marks the first
        // milestone.
        const bool isFirst = rows.size() == 1;
        const auto row = makeRef<LocationRewardScrollModel>(isFirst);
        row->rewards = milestone;
        row->location = location;
        row->starPoints = milestone->starPoints;
        // Relies on milestones coming in rising order. With milestones at 10 and 25 stars, the
        // rows get lower bounds 0 and 10; if the total went from 8 to 18, the first row has 2 new
        // stars and the second 8.
        row->previousStars = std::exchange(previousStars, milestone->starPoints);
        row->emptyRowModel = makeRef<EmptyRowScrollModel>();
        row->skipAnimation = !snapshot;
        // Without a snapshot both totals are equal, so no row counts any new stars.
        row->originalMaxStars = snapshot ? snapshot->totalStars : stars;
        row->currentMaxStars = stars;
        // The spacer goes in before its milestone, because the reversal below puts it after.
        rows.emplace_back(row->emptyRowModel);
        rows.emplace_back(row);
    }
    std::ranges::reverse(rows);
    return rows;
}

} // namespace tidelark
