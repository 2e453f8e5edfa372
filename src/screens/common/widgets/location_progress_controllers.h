// Two displays of how far a player has come at a location: a profile's card, and a row of the level-up screen.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tidelark {

class BelSlider;
class FishServiceApi;
class Label;
class LocationButtonController;
class LocationProgressRowScrollModel;
class LocationProgressScrollModel;
class WebImage;
struct FishingLocation;

class LocationProgressController : public Component {
public:
    void SetData(const Ref<LocationProgressScrollModel>& data);
    void onPress() { onTap(this); }
    const Ref<FishingLocation>& getLocationData() const { return location; }

private:
    DESCRIBED;

    Event<> onLocationLocked, onLocationNotStarted, onLocationInProgress, onLocationCompleted;
    Handle<Label> StarRoadCount, nameField, fishCaughtField, locationPercentageField, unlockAtField;
    Handle<WebImage> locationImage;
    Handle<BelSlider> fishProgressBar, starProgressBar, locationProgressBar;

    Action<Handle<LocationProgressController>> onTap;
    Ref<FishingLocation> location;
    Needs<FishServiceApi> fishService;
};

/// Its bar runs from the level that opens the location before to the level that opens this one.
class LocationProgressRowController : public Component {
public:
    /// While it animates, it ignores new data for the same location.
    void SetData(const Ref<LocationProgressRowScrollModel>& model);
    void updateLevelCounter() const;
    void handleOnUnlockAnimationComplete();

private:
    DESCRIBED;

    int previousUnlockLevel() const;
    void showLevel(int level) const;
    void triggerStateEvents() const;
    void animate(const Ref<FishingLocation>& newLocationUnlocked);
    void endAnimation();

    Handle<LocationButtonController> locationButton;
    Handle<Label> unlockedAtLevelField;
    Handle<BelSlider> levelProgressBar;
    Event<> onNotInProgress, onInProgress, onUnlockedAnimated, onUnlockedStatic, onUnlockAnimationComplete;
    Event<> onEnableScrollInput, onDisableScrollInput;

    Ref<LocationProgressRowScrollModel> data;
    bool pendingUnlockAnimComplete = false;
    /// Plays while the row animates.
    Tween _busy;
};

} // namespace tidelark
