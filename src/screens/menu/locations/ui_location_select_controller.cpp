/*
 * Runs one journey from the choice of a location to the closed screen. A location in the setup
 * data and a tap in the picker both lead to setDestination, then through loadLocation if assets
 * are needed, and end in the onLocationSelected event. The template answers that with
 * OnSafeToSwapEnvironments, which loads the world, resolves locationSelectedTCS and closes the
 * screen. userLocation must therefore be set before the event fires, since the swap reads its
 * target from there.
 */
#include "screens/menu/locations/ui_location_select_controller.h"

#include "analytics/analytics_service_api.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "gameplay/data/game_asset_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/widgets/download_assets_controller.h"
#include "screens/common/widgets/fish_location_selector.h"
#include "screens/menu/header/ui_header_nav_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user_service_api.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {

DESCRIBE(UILocationSelectController, UISimpleSceneController) {
    FIELDS(onLocationSelected, onLocationDownload, onShowDefault);
    FIELDS(locationSelector, welcomeToLocationField, welcomeToLocationImage, downloadAssetsController);
    // The template calls this method, so without the entry the journey would stop after
    // onLocationSelected.
    METHOD(OnSafeToSwapEnvironments);
    NEEDS(fishService, fishingGameManager, gameAssetManager);
}

Task<> UILocationSelectController::SetupAsync(Ref<ISetupData> setupData) {
    co_await UISimpleSceneController::SetupAsync(setupData);
    locationDataToLoad = ConvertSetupData<SetupData>(setupData);
    // With a fixed destination the picker is neither filled nor connected, and the header does not
    // learn of it.
    if (isDestinationGiven()) co_return;

    co_await locationSelector->InitializeLocationScrollView();
    // The screen may have gone while the list was filling.
    if (isInvalid()) co_return;
    if (const auto header = UIHeaderNavController::getInstance()) header->registerLocationSelector(this);
    locationSelector->OnLocationSelected.connect(this, &UILocationSelectController::handleLocationSelected);
}

Task<> UILocationSelectController::ShowAsync() {
    // Reports are filed under this spelling.
    postAnalytics("enter-menu", {{"MENU", "LOCATIOON_SELECT"}});
    co_await UISimpleSceneController::ShowAsync();
    if (isInvalid()) co_return;
    if (isDestinationGiven()) {
        // Comes before the load, whose end can lead straight to the swap.
        setDestination(locationDataToLoad->location);
        loadLocation(locationDataToLoad->assets);
    } else {
        locationSelector->overridelocationSelect = true;
        onShowDefault();
    }
}

// A download that ends while the screen closes must not travel from it.
Task<> UILocationSelectController::DismissAsync() {
    if (downloadAssetsController) downloadAssetsController->cancelExistingDownload();
    return UISimpleSceneController::DismissAsync();
}

// A tap on the present location just closes the screen, which waiters see as Cancelled. A locked
// one brings up the popup and leaves the picker open for another choice.
void UILocationSelectController::handleLocationSelected(const std::string& locationId) {
    const auto user = loggedInUser();
    if (locationId == user->inventory->selectedUserLocation->locationId) return Dismiss();
    const auto location = fishService->getUserLocation(user, locationId);
    if (!location) return GameUIUtils::showLocationUnavailablePopup(*fishService, locationId);

    setDestination(location);
    const auto assets = gameAssetManager->getDLCAssetsForLocation(locationId);
    // With nothing to download the journey goes straight on to the swap event, and
    // onLocationDownload does not fire.
    if (gameAssetManager->downloadRequiredForAssets(assets)) loadLocation(assets);
    else onLocationSelected();
}

void UILocationSelectController::setDestination(const Ref<UserLocation>& location) {
    userLocation = location;
    const auto& config = *location->locationConfig;
    welcomeToLocationField->setText(config.localizedName());
    welcomeToLocationImage->setResourceImageDefaultOnFail(GameUIUtils::getPathForLocationImage(config)).done();
}

void UILocationSelectController::loadLocation(const std::vector<std::string>& assets) {
    onLocationDownload();
    const Promise<> downloaded;
    // Attached before the download starts, so that one which finishes at once still moves the
    // journey on.
    downloaded.then(this, [this] { onLocationSelected(); }).done();
    downloadAssetsController->downloadAssets(assets, downloaded, true);
}

// Passes no cancellation token, so closing the screen does not stop a swap that has begun.
Task<> UILocationSelectController::SwapEnvironments() {
    co_await GameUIUtils::setEnvironment(fishingGameManager.get(), fishService.get(), gameAssetManager.get(),
                                         userLocation->locationId);
    if (locationDataToLoad && locationDataToLoad->loadBeforeDismiss.callable())
        co_await locationDataToLoad->loadBeforeDismiss();
    // Has to come before the dismissal: destroying the screen cancels the promise, and waiters
    // would take a finished swap for an abandoned one.
    locationSelectedTCS.tryResolve();
    // The screen may have been destroyed during the waits above.
    if (alive()) co_await DismissAsync();
}

void UILocationSelectController::onDestroy() {
    // Releases those who still wait, such as changeSceneIfNecessary. After a finished swap the
    // promise is already resolved and this changes nothing.
    locationSelectedTCS.tryCancel();
    UISimpleSceneController::onDestroy();
}

} // namespace tidelark
