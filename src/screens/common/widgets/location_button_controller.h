// One location in a list: its name, picture, unlock level and star progress. The part `location_button` is its look.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"

namespace tidelark {

class BelSlider;
class FishServiceApi;
class Image;
class Label;
class LocationButtonScrollModel;
class LocationProgressRowScrollModel;
class LureUpgradesGrowlerWidget;
class Sprite;
class WebImage;
struct FishingLocation;

class LocationButtonController : public Component {
public:
    void SetData(const Ref<LocationButtonScrollModel>& rowModel);
    /// It is then never selected.
    void SetData(const Ref<LocationProgressRowScrollModel>& data);
    const Ref<FishingLocation>& GetLocationData() const { return _location; }
    void OnButtonPress() { onTap(this); }
    /// The picture that its list's row holds now.
    void showPicture() const;
    void checkGrowler(const std::string& locationId) const;

    void onCreate() override;

private:
    DESCRIBED;

    void updateUI(const Ref<FishingLocation>& location, const Ref<Sprite>& sprite);
    void showProgress() const;
    void onSelectionChange(bool isSelected) const;

    Event<> isSelectedEvent, isAvailableEvent, isLockedEvent;
    Event<std::string> numStarsEvent;
    Handle<Label> locationName;
    Handle<WebImage> locationImage;
    // A template may leave these out; the last two go together.
    Handle<LureUpgradesGrowlerWidget> lureUpgradesGrowlerWidget;
    Handle<Label> locationCityState, locationLevelField;
    Handle<Label> locationCompletionPercent;
    Handle<BelSlider> progressSlider;

    Ref<LocationButtonScrollModel> model;
    Ref<FishingLocation> _location;
    Action<Handle<LocationButtonController>> onTap;
    Needs<FishServiceApi> fishService;
};

/// A plainer one, without a list behind it.
class RodLocationButtonController : public Component {
public:
    void SetData(const Ref<FishingLocation>& location);
    const Ref<FishingLocation>& GetLocationData() const { return _location; }
    void SetIsOn() const { isSelectedEvent(); }

private:
    DESCRIBED;

    Event<> isSelectedEvent, isAvailableEvent, isLockedEvent;
    Handle<Label> locationName, locationCityState;
    Ref<FishingLocation> _location;
    Needs<FishServiceApi> fishService;
};

/// Whether the player has unlocked it.
bool playerHasLocation(FishServiceApi& fishService, const std::string& locationId);

} // namespace tidelark
