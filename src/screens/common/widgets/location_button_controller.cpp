/*
 * Shows a fishing location as a button, either with a list's row model behind it or without one.
 * Both SetData overloads of the full button settle the row model first and then go through
 * updateUI, which stores the location and refreshes the texts, picture, stars, growler and state.
 * Afterwards the row's selection signal and two player events each refresh a single part, working
 * from the stored location.
 */
#include "screens/common/widgets/location_button_controller.h"

#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "screens/common/widgets/location_rows.h"
#include "screens/common/widgets/lure_upgrades_growler_widget.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user_service_api.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {

DESCRIBE(LocationButtonController, Component) {
    FIELDS(isSelectedEvent, isAvailableEvent, isLockedEvent, numStarsEvent);
    FIELDS(locationName, locationImage, lureUpgradesGrowlerWidget, locationCityState, locationLevelField,
           locationCompletionPercent, progressSlider);
    METHODS(OnButtonPress, checkGrowler);
    NEEDS(fishService);
}

DESCRIBE(RodLocationButtonController, Component) {
    FIELDS(isSelectedEvent, isAvailableEvent, isLockedEvent, locationName, locationCityState);
    METHOD(SetIsOn);
    NEEDS(fishService);
}

// Goes by whether the service has an entry for the logged-in user, not by comparing levels.
bool playerHasLocation(FishServiceApi& fishService, const std::string& locationId) {
    return bool(fishService.getUserLocation(loggedInUser(), locationId));
}

void LocationButtonController::onCreate() {
    eventHub().subscribe<UserFishCollectionUpdatedEvent>(this, &LocationButtonController::showProgress);
    // The event can come before the first SetData, when there is no location to check yet.
    eventHub().subscribe<UserLuresUpdatedEvent>(this, [this] {
        if (_location) checkGrowler(_location->id);
    });
}

void LocationButtonController::SetData(const Ref<LocationButtonScrollModel>& rowModel) {
    // A reused button must let go of its old row, or a selection change there would restyle the
    // location shown now.
    if (model) model->onSelectionChanged.disconnect(this);
    model = rowModel;
    model->onSelectionChanged.connect(this, &LocationButtonController::onSelectionChange);
    onTap = model->onTap;
    updateUI(model->location, model->sprite);
}

void LocationButtonController::SetData(const Ref<LocationProgressRowScrollModel>& data) {
    // A progress row has no selection.
    if (model) model->onSelectionChanged.disconnect(this);
    // Cleared before updateUI, whose last step reads the model: without one, the button can only
    // become locked or available.
    model = {};
    updateUI(data->location, data->locationSprite);
}

void LocationButtonController::updateUI(const Ref<FishingLocation>& location, const Ref<Sprite>& sprite) {
    // Stored first, because showProgress and onSelectionChange read it from here.
    _location = location;
    locationName->setText(location->localizedName());
    if (locationLevelField) locationLevelField->setText(formatNumber(location->unlockLevel));
    if (locationCityState) locationCityState->setText("");
    locationImage->setSprite(sprite);
    showProgress();
    checkGrowler(location->id);
    onSelectionChange(model && model->isSelected);
}

void LocationButtonController::showPicture() const {
    if (model) locationImage->setSprite(model->sprite);
}

void LocationButtonController::showProgress() const {
    if (!_location) return;
    const auto progress = LocationProgress::of(_location);
    numStarsEvent(formatNumber(progress.locationStarEarned));
    if (!progressSlider) return;
    // With 30 of 120 stars the slider stands at 30 on a scale up to 120, and the label is given
    // 0.25 to format. The maximum is set before the value, so that the value is not measured
    // against the former location's scale.
    progressSlider->setMaxValue(float(progress.locationStarMax));
    progressSlider->SetValue(float(progress.locationStarEarned));
    locationCompletionPercent->setText(formatNumber(progress.locationPct(), "P1"));
}

void LocationButtonController::checkGrowler(const std::string& locationId) const {
    if (lureUpgradesGrowlerWidget) lureUpgradesGrowlerWidget->assignLocationId(locationId);
}

void LocationButtonController::onSelectionChange(bool isSelected) const {
    // Locked comes before selected, so a highlighted location that the player has not unlocked
    // still looks locked.
    if (!playerHasLocation(*fishService, _location->id)) isLockedEvent();
    else if (isSelected) isSelectedEvent();
    else isAvailableEvent();
}

void RodLocationButtonController::SetData(const Ref<FishingLocation>& location) {
    _location = location;
    locationName->setText(location->localizedName());
    if (locationCityState) locationCityState->setText("");
    (playerHasLocation(*fishService, location->id) ? isAvailableEvent : isLockedEvent)();
}

} // namespace tidelark
