/*
 * Ties the location row models to their controllers and counts the logged-in player's progress at
 * a location. A model's GetNewModelViewHolder names the holder that fits it, and the holder's bind
 * passes the model on to SetData of the controller. LocationProgress::of takes what was earned and
 * caught from the player's collection, and the maximums from the location's rewards and the cached
 * game data.
 */
#include "screens/common/widgets/location_rows.h"

#include "gameplay/collections/collections_manager.h"
#include "screens/common/widgets/location_button_controller.h"
#include "screens/common/widgets/location_progress_controllers.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/rewards/reward_item.h"
#include "services/player/user_service_api.h"
#include "ui_toolkit/lists/simple_base_vh.h"

namespace tidelark {
namespace {

// Serves controllers whose SetData takes the model as it is; the row of several buttons needs a
// bind of its own.
template <class Model, class Controller>
class SetDataViewHolder : public ControllerVH<Model, Controller> {
    void bind(const Ref<Model>& model) override { this->controller->SetData(model); }
};

using LocationButtonScrollViewHolder = SetDataViewHolder<LocationButtonScrollModel, LocationButtonController>;
using LocationProgressScrollViewHolder = SetDataViewHolder<LocationProgressScrollModel, LocationProgressController>;

class LocationProgressRowScrollViewHolder
    : public SetDataViewHolder<LocationProgressRowScrollModel, LocationProgressRowController> {
    // Reports are filed under this name.
    std::string reportedName() const override { return "LocationProgressScrollModel"; }
};

class LocationRowScrollViewHolder : public ControllerVH<LocationRowScrollModel, LocationButtonController> {
    void bind(const Ref<LocationRowScrollModel>& model) override {
        // Inactive buttons are included because an earlier bind may have hidden some. Without them
        // the indices would shift, and a hidden button could not come back.
        const auto buttons = root->getComponentsInChildren<LocationButtonController>(Include::Inactive);
        // Goes over the entries, not the buttons: a button beyond the last entry would keep its
        // former look, so a short row is filled up with empty entries. For A, B and an empty one,
        // the first two buttons show and the third is hidden.
        for (size_t index = 0; index < model->locations.size(); ++index) {
            const auto& entry = model->locations[index];
            buttons.at(index)->node()->setActive(bool(entry));
            if (entry) buttons[index]->SetData(entry);
        }
    }
};

} // namespace

SimpleBaseModel::ViewHolderFactory LocationButtonScrollModel::GetNewModelViewHolder() const {
    return makeViewHolder<LocationButtonScrollViewHolder>;
}

SimpleBaseModel::ViewHolderFactory LocationRowScrollModel::GetNewModelViewHolder() const {
    return makeViewHolder<LocationRowScrollViewHolder>;
}

SimpleBaseModel::ViewHolderFactory LocationProgressScrollModel::GetNewModelViewHolder() const {
    return makeViewHolder<LocationProgressScrollViewHolder>;
}

SimpleBaseModel::ViewHolderFactory LocationProgressRowScrollModel::GetNewModelViewHolder() const {
    return makeViewHolder<LocationProgressRowScrollViewHolder>;
}

void LocationProgressRowScrollModel::initiateAnimation(const Ref<FishingLocation>& newLocationUnlocked) {
    if (!animationPlayed) onAnimate(newLocationUnlocked);
    // Set even when no row is connected; a row that is bound later then shows the final level at
    // once instead of waiting for an animation.
    animationPlayed = true;
}

LocationProgress LocationProgress::of(const Ref<FishingLocation>& location) {
    const auto collection = loggedInUser()->fishCollection;
    LocationProgress progress{.location = location};
    progress.locationStarEarned = collection->totalMaxStarsForLocation(location->locationLevel);
    // The last reward's points serve as the maximum, which relies on the road running by rising
    // points: rewards at 10, 25 and 60 give 60. An empty road leaves 0, which locationPct guards
    // against.
    if (const auto road = CollectionsManager::getLocationRewards(location); !road.empty())
        progress.locationStarMax = road.back()->starPoints;
    // There may be no stats for this location, and the count then stays 0.
    if (const auto* const caught = collection->getLocationStats(location->locationLevel))
        progress.locationFishCaught = int(caught->size());
    // Generic fish do not count towards the maximum: a location with five fish, one of them
    // generic, gets four.
    for (const auto& [id, fish] : cachedGameData()->fish)
        if (fish->locationId == location->id && fish->rarity != RarityType::generic) ++progress.locationFishMax;
    return progress;
}

} // namespace tidelark
