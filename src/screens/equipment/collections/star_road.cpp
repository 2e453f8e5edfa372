/*
 * Measures a location's star road against the logged-in player's collection. The row list is fixed
 * when a StarRoad is filled, while star totals and claim states are looked up at the time of the
 * call, so a refresh needs no new rows. The milestone queries go through milestones(), whose
 * ascending order they depend on.
 */
#include "screens/equipment/collections/star_road.h"

#include "engine/strings/format.h"
#include "services/player/fishing/fish_collection.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "ui_toolkit/controls/bel_slider.h"

namespace tidelark {

// The cast drops rows of other kinds; rows of 30, spacer, 10 give 10, 30.
std::vector<Ref<LocationRewardScrollModel>> StarRoad::milestones() const {
    std::vector<Ref<LocationRewardScrollModel>> found;
    for (const auto& row : starLadderViewData)
        if (const auto milestone = as<LocationRewardScrollModel>(row)) found.push_back(milestone);
    std::ranges::reverse(found);
    return found;
}

int StarRoad::stars() const {
    return loggedInUser()->fishCollection->totalMaxStarsForLocation(location->locationLevel);
}

int StarRoad::goal() const {
    const auto all = milestones();
    return all.empty() ? 0 : all.back()->starPoints;
}

std::string StarRoad::percentText() const {
    const int max = goal();
    // Without milestones the goal is 0, so the check avoids dividing by it. 5 of 20 stars give
    // 0.25.
    return formatNumber(max > 0 ? float(stars()) / float(max) : 0.0f, "P1");
}

Ref<LocationRewardScrollModel> StarRoad::firstToClaim() const {
    return firstOrDefault(milestones(), [this](const auto& row) {
        return loggedInUser()->fishCollection->hasLocationRewardToClaim(location->locationLevel, row->starPoints);
    });
}

Ref<LocationRewardScrollModel> StarRoad::firstNotReached() const {
    return firstOrDefault(milestones(), [this](const auto& row) {
        return loggedInUser()->fishCollection->isNotAvailableToClaimYet(location->locationLevel, row->starPoints);
    });
}

int StarRoad::indexOf(const Ref<SimpleBaseModel>& row) const {
    // Counts in display order, spacers included, as ScrollTo needs, not in the order of
    // milestones().
    return tidelark::indexOf(starLadderViewData, row);
}

std::vector<Ref<Fish>> collectibleFish(FishServiceApi& fishService, const Ref<FishingLocation>& location) {
    auto fish = fishService.getFishForLocation(location);
    std::erase_if(fish, [](const Ref<Fish>& species) { return species->rarity == RarityType::generic; });
    return fish;
}

void glideTo(BelSlider& bar, int value, int max) {
    bar.setMaxValue(float(max));
    bar.SetSliderTargetValue(float(value));
    bar.ModifyTweenDuration(1);
    bar.TweenValue();
}

} // namespace tidelark
