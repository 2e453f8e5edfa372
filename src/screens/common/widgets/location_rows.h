// The rows of the lists that show fishing locations.
#pragma once

#include "engine/async/signal.h"
#include "ui_toolkit/lists/simple_base_model.h"

#include <vector>

namespace tidelark {

class LocationButtonController;
class LocationProgressController;
class Sprite;
struct FishingLocation;

class LocationButtonScrollModel : public SimpleBaseModel {
public:
    LocationButtonScrollModel() : SimpleBaseModel("ui_global_item_location") {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    Action<Handle<LocationButtonController>> onTap;
    Ref<FishingLocation> location;
    bool isSelected = false;
    Signal<bool> onSelectionChanged;
    Ref<Sprite> sprite;

    void SetSelected(bool selected) {
        if (std::exchange(isSelected, selected) != selected) onSelectionChanged(selected);
    }
};

/// Several buttons side by side.
class LocationRowScrollModel : public SimpleBaseModel {
public:
    LocationRowScrollModel() : SimpleBaseModel("ui_global_item_locationRow") {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    /// One for each button of the template. An empty one hides its button.
    std::vector<Ref<LocationButtonScrollModel>> locations;
};

/// How far a player has come at a location.
struct LocationProgress {
    Ref<FishingLocation> location;
    int locationStarMax = 0, locationStarEarned = 0;
    int locationFishMax = 0, locationFishCaught = 0;
    Ref<Sprite> locationSprite;

    /// From 0 to 1, and 0 for a location without a star road.
    float locationPct() const { return locationStarMax > 0 ? float(locationStarEarned) / float(locationStarMax) : 0; }

    /// That of the logged-in player, without the picture.
    static LocationProgress of(const Ref<FishingLocation>& location);
};

/// A card of a player's profile.
class LocationProgressScrollModel : public SimpleBaseModel, public LocationProgress {
public:
    LocationProgressScrollModel() : SimpleBaseModel("ui_global_userProfile_location") {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    Action<Handle<LocationProgressController>> onTap;
};

/// A row of the level-up screen.
class LocationProgressRowScrollModel : public SimpleBaseModel, public LocationProgress {
public:
    explicit LocationProgressRowScrollModel(LocationProgress progress)
        : SimpleBaseModel("ui_locationProgress_scrollview_item"), LocationProgress(std::move(progress)) {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    /// Empty for the first.
    Ref<FishingLocation> previousLocation;
    int newLevel = 0;
    /// The new level opens this location, or leads towards it.
    bool isFocused = false;
    bool animationPlayed = false;
    Signal<Ref<FishingLocation>> onAnimate;

    /// Only the first call animates. `newLocationUnlocked` may be empty.
    void initiateAnimation(const Ref<FishingLocation>& newLocationUnlocked);
};

} // namespace tidelark
