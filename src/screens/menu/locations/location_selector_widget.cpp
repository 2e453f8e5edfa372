/*
 * Keeps the location panel in step with the player's inventory. Choosing or updating a location
 * redraws the whole panel through refreshLocationSelector. A catch takes a slower path:
 * handleCollectionUpdated works out the gain and raises progressUpdated, but the label and slider
 * keep their old values until the main menu regains the focus and calls onNewProgress.
 * locPrevPercentage is the base from which the next gain is measured, and drawing the progress
 * moves it to the current value.
 */
#include "screens/menu/locations/location_selector_widget.h"

#include "core_extras/percent_text.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "gameplay/collections/collections_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "platform/log.h"
#include "screens/common/widgets/fish_location_selector.h"
#include "screens/common/widgets/location_button_controller.h"
#include "screens/common/widgets/location_rows.h"
#include "screens/menu/header/ui_header_nav_controller.h"
#include "screens/menu/locations/ui_location_select_controller.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user_service_api.h"
#include "ui_framework/screens/ui_scene_manager.h"
#include "ui_toolkit/controls/bel_slider.h"

namespace tidelark {

DESCRIBE(LocationSelectorWidget, Component) {
    FIELDS(locationName, locationPercentage, totalUnlockedLocations, selector, progressSlider, onProgressUpdated,
           onLocationSelected);
    METHODS(onNewProgress, onLanguageChanged, refreshUILocationProgress, showAllLocations);
    NEEDS(collectionsManager, fishingGameManager, fishService, uiSceneManager);
}

void LocationSelectorWidget::onCreate() {
    eventHub().subscribe<UserFishCollectionUpdatedEvent>(this, &LocationSelectorWidget::handleCollectionUpdated);
    eventHub().subscribe<UserLocationsUpdatedEvent>(this, &LocationSelectorWidget::initLocationScrollView);
    // A tap on a locked location has shown it locked already, and there is nothing of the player's to show.
    selector->OnLocationSelected.connect(this, [this](const std::string& locationId) {
        if (playerHasLocation(*fishService, locationId)) refreshLocationSelector(locationId);
    });
    // A tap shows its location at once, but the player may never get there.
    uiSceneManager->OnSceneDismissed.connect(this, [this](const Handle<UISceneBase>& screen) {
        if (is<UILocationSelectController>(screen)) initLocationScrollView();
    });
    initLocationScrollView();
}

// Call it only while the header bar exists, as the instance is used directly.
void LocationSelectorWidget::showAllLocations() {
    UIHeaderNavController::getInstance()->onLocationShow();
}

// Nothing waits for the list to fill; the labels are set right away. Going by the player's
// selected location undoes the preview left by a tap whose travel was given up.
void LocationSelectorWidget::initLocationScrollView() {
    selector->setScrollViewsColumns(2);
    selector->InitializeLocationScrollView().done();
    refreshLocationSelector(loggedInUser()->inventory->selectedLocationId);
}

// Works only for locations the player owns. For another id it logs an error and the panel keeps
// showing the previous location.
void LocationSelectorWidget::refreshLocationSelector(const std::string& locationId) {
    const auto& locations = loggedInUser()->inventory->locations;
    const auto location = valueOr(locations, locationId);
    if (!location)
        return logError("location {} not found for user. locations.Count = {}", locationId, locations.size());

    shownLocationId = locationId;
    locationName->setText(location->locationConfig->localizedName());
    updateLocationProgress(*location);
    // Must follow the update above. Going from a location at 40% to one at 60% computes a
    // difference of 20, which is no gain; this call resets the base to 60 and clears
    // progressUpdated, so it is not announced.
    refreshUILocationProgress();
    // With 3 of 12 locations owned this reads "3/12".
    totalUnlockedLocations->setText(formatText("{0}/{1}", locations.size(), cachedGameData()->fishingLocations.size()));
    onLocationSelected();
}

// Can arrive before a user, a label or a shown location exists, so each is checked. The percentage
// comes from shownPercentage, because locCurrentPercentage may already hold a gain that has not
// been presented.
void LocationSelectorWidget::localizeText() {
    const auto user = loggedInUser();
    const auto location = user && locationName ? valueOr(user->inventory->locations, shownLocationId) : nullptr;
    if (location) locationName->setText(location->locationConfig->localizedName());
    if (shownPercentage && locationPercentage) locationPercentage->setText(percentText(*shownPercentage, "N1"));
}

// Measures the location the player is in, which need not be the one the panel shows after a tap.
void LocationSelectorWidget::handleCollectionUpdated() {
    if (!collectionsManager->collectionsUpdated) return;
    progressUpdated = true;
    updateLocationProgress(*loggedInUser()->inventory->selectedUserLocation);
}

// Example: from a base of 40, a locationPct of 0.425 gives 42.5 and a gain of 2.5, and the base
// moves to 42.5. In a duel the base stays at 40, so a next catch that reaches 45 gives 5. A
// percentage that has not risen leaves the last gain as it is.
void LocationSelectorWidget::updateLocationProgress(const UserLocation& userLocation) {
    const auto progress = LocationProgress::of(userLocation.locationConfig);
    locCurrentStars = progress.locationStarEarned;
    locMaxStars = progress.locationStarMax;
    locCurrentPercentage = progress.locationPct() * 100;
    if (locCurrentPercentage <= locPrevPercentage) return;

    newPercentageDifference = locCurrentPercentage - locPrevPercentage;
    // A duel's catches add up to one gain.
    if (!fishingGameManager->isInDuelMode()) locPrevPercentage = locCurrentPercentage;
}

void LocationSelectorWidget::refreshUILocationProgress() {
    progressSlider->setMaxValue(float(locMaxStars));
    progressSlider->SetValue(float(locCurrentStars));
    locationPercentage->setText(percentText(locCurrentPercentage, "N1"));
    shownPercentage = locCurrentPercentage;
    progressUpdated = false;
    // The next gain counts from what the label now says, which also ends the sum of a duel.
    locPrevPercentage = locCurrentPercentage;
}

// Only announces the gain, in the finer "N2" format. The slider and the label stay as they are
// until refreshUILocationProgress runs.
void LocationSelectorWidget::onNewProgress() {
    onProgressUpdated(percentText(newPercentageDifference, "N2"));
    progressUpdated = false;
}

} // namespace tidelark
