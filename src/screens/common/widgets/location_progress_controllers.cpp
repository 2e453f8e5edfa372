/*
 * Fills two displays of location progress. The card is written in one pass from its model and ends
 * by raising one of four state events. The row's SetData connects it to its model's onAnimate
 * signal; when that fires, animate moves the bar, raises the event that disables scrolling and
 * starts a timer, whose end enables scrolling again. A row that still has its animation to play is
 * first drawn one level short, so that the bar has a step to make.
 */
#include "screens/common/widgets/location_progress_controllers.h"

#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "screens/common/widgets/location_button_controller.h"
#include "screens/common/widgets/location_rows.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/fish.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {

DESCRIBE(LocationProgressController, Component) {
    FIELDS(onLocationLocked, onLocationNotStarted, onLocationInProgress, onLocationCompleted);
    FIELDS(StarRoadCount, nameField, fishCaughtField, locationPercentageField, unlockAtField, locationImage,
           fishProgressBar, starProgressBar, locationProgressBar);
    METHOD(onPress);
    NEEDS(fishService);
}

DESCRIBE(LocationProgressRowController, Component) {
    FIELDS(locationButton, unlockedAtLevelField, levelProgressBar);
    FIELDS(onNotInProgress, onInProgress, onUnlockedAnimated, onUnlockedStatic, onUnlockAnimationComplete,
           onEnableScrollInput, onDisableScrollInput);
    METHODS(updateLevelCounter, handleOnUnlockAnimationComplete);
}

namespace {

constexpr float animationSeconds = 2;

void fill(BelSlider& bar, int value, int max) {
    bar.setMaxValue(float(max));
    bar.SetValue(float(value));
}

} // namespace

void LocationProgressController::SetData(const Ref<LocationProgressScrollModel>& data) {
    onTap = data->onTap;
    location = data->location;
    locationImage->setSprite(data->locationSprite);
    nameField->setText(location->localizedName());
    StarRoadCount->setText(formatText("{0}/{1}", data->locationStarEarned, data->locationStarMax));
    fishCaughtField->setText(formatText("{0}/{1}", data->locationFishCaught, data->locationFishMax));
    locationPercentageField->setText(formatNumber(data->locationPct(), "P1"));
    unlockAtField->setText(formatNumber(location->unlockLevel));
    fill(*fishProgressBar, data->locationFishCaught, data->locationFishMax);
    fill(*starProgressBar, data->locationStarEarned, data->locationStarMax);
    fill(*locationProgressBar, data->locationStarEarned, data->locationStarMax);

    // Locked is tested first, whatever the stars say. After that the share decides: 0 of 40 stars
    // is not started, 10 of 40 in progress and 40 of 40 completed. A location without a star road
    // has a share of 0 and so counts as not started.
    if (!playerHasLocation(*fishService, location->id)) onLocationLocked();
    else if (data->locationPct() <= 0) onLocationNotStarted();
    else if (data->locationPct() >= 1) onLocationCompleted();
    else onLocationInProgress();
}

void LocationProgressRowController::SetData(const Ref<LocationProgressRowScrollModel>& model) {
    // The old model is still needed below, to compare the locations and to drop its connection.
    const auto previous = std::exchange(data, model);
    if (_busy.isPlaying()) {
        // The running animation goes on undisturbed. Since data has already been exchanged,
        // updateLevelCounter reads the new model from here on.
        if (previous->location->locationLevel == data->location->locationLevel) return;
        // Another location takes over the row, so the timer is stopped early. Scrolling has to be
        // enabled here, as the stopped timer no longer does it.
        endAnimation();
    }
    // An unlock whose end has not been reported yet is reported now, before the row turns to the
    // new data.
    if (pendingUnlockAnimComplete) handleOnUnlockAnimationComplete();

    if (previous) previous->onAnimate.disconnect(this);
    // Another row may have shown this model before and still be connected; only the row that shows
    // it now may animate.
    data->onAnimate.disconnectAll();
    data->onAnimate.connect(this, &LocationProgressRowController::animate);

    const bool willAnimate = data->isFocused && !data->animationPlayed;
    // With a new level of 12, a row that is about to animate starts with its bar and text at 11;
    // animate then moves the bar to 12, and updateLevelCounter writes 12. Other rows start at 12.
    const int shown = data->newLevel - (willAnimate ? 1 : 0);
    levelProgressBar->setMinValue(float(previousUnlockLevel()));
    levelProgressBar->setMaxValue(float(data->location->unlockLevel));
    levelProgressBar->setValueSilently(float(shown));
    levelProgressBar->SetSliderTargetValue(float(shown));
    showLevel(shown);
    locationButton->SetData(data);
    // A row that will animate shows no state yet, because animate raises the event itself.
    if (!willAnimate) triggerStateEvents();
}

int LocationProgressRowController::previousUnlockLevel() const {
    return data->previousLocation ? data->previousLocation->unlockLevel : 0;
}

void LocationProgressRowController::showLevel(int level) const {
    const int goal = data->location->unlockLevel;
    unlockedAtLevelField->setText(data->isFocused ? formatText("{0:N0}/{1:N0}", level, goal)
                                                  : formatNumber(goal, "N0"));
}

void LocationProgressRowController::updateLevelCounter() const {
    showLevel(data->newLevel);
}

void LocationProgressRowController::triggerStateEvents() const {
    // If the location before opens at level 10 and this one at 15, level 15 is unlocked, 9 is not
    // in progress, and 10 to 14 are in progress.
    if (data->newLevel >= data->location->unlockLevel) onUnlockedStatic();
    else if (data->newLevel < previousUnlockLevel()) onNotInProgress();
    else onInProgress();
}

void LocationProgressRowController::animate(const Ref<FishingLocation>& newLocationUnlocked) {
    // Held in _busy so that SetData can tell that the row is animating and can end it early.
    _busy = delayedCall(this, animationSeconds, &LocationProgressRowController::endAnimation);
    onDisableScrollInput();
    levelProgressBar->SetSliderTargetValue(float(data->newLevel));
    // Only the row of the newly unlocked location plays the unlock. With an empty argument, or on
    // another row, the usual state event is raised.
    pendingUnlockAnimComplete =
        newLocationUnlocked && newLocationUnlocked->locationLevel == data->location->locationLevel;
    if (pendingUnlockAnimComplete) onUnlockedAnimated();
    else triggerStateEvents();
}

void LocationProgressRowController::endAnimation() {
    _busy.kill();
    onEnableScrollInput();
}

void LocationProgressRowController::handleOnUnlockAnimationComplete() {
    // Cleared before the event, so that neither a listener nor the next SetData reports the same
    // unlock again.
    pendingUnlockAnimComplete = false;
    onUnlockAnimationComplete();
}

} // namespace tidelark
