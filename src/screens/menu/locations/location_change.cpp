/*
 * Takes the player to another location or tells them why it stays closed. The travel functions
 * look the location up among the player's own and hand it to the travel screen, which later calls
 * back into setEnvironment to load the world and record the choice. They differ in what they wait
 * for: changeSceneIfNecessary for the finished swap, tryChangeLocation only for the screen to be
 * shown. Thumbnails for a list of locations are loaded here too, apart from any travel.
 */
#include "core/localization/translate.h"
#include "engine/async/combinators.h"
#include "engine/render/sprite.h"
#include "gameplay/data/game_asset_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "platform/stable_sort.h"
#include "screens/common/game_ui_utils.h"
#include "screens/loading/ui_download_dlc_controller.h"
#include "screens/menu/locations/ui_location_select_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/log_failure.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

// Reads the user without a check, so a player must be logged in.
bool isSelected(const std::string& locationId) {
    return loggedInUser()->inventory->selectedUserLocation->locationId == locationId;
}

/// Empty while the location is locked.
Ref<UserLocation> unlockedLocation(const FishServiceApi& fishService, const std::string& locationId) {
    return fishService.getUserLocation(loggedInUser(), locationId);
}

// A location in the setup data makes the screen skip its picker and start loading at once. An
// empty loadBeforeDismiss is fine, as the screen tests it before the call.
Task<Handle<UILocationSelectController>> openTravelScreen(Ref<UserLocation> location, AssetList assets,
                                                          Callback<Task<>()> loadBeforeDismiss = {}) {
    const auto setupData = makeRef<UILocationSelectController::SetupData>();
    setupData->location = std::move(location);
    setupData->assets = std::move(assets);
    setupData->loadBeforeDismiss = std::move(loadBeforeDismiss);
    return SceneUtils::LoadSceneAsyncAndShow<UILocationSelectController>("ui_locationSelect", setupData);
}

// Several of these run side by side and write into the same results. A picture that does not load
// leaves no entry, so a reader must expect ids without a sprite.
Task<> loadThumbnail(Handle<AssetManager> assets, Ref<FishingLocation> location,
                     Ref<GameUIUtils::PreloadLocationSpriteResults> results) {
    const auto path = GameUIUtils::getPathForLocationImage(*location);
    if (const auto sprite = co_await assets->loadAsync<Sprite>(path))
        results->spritesByLocationId[location->id] = sprite;
}

} // namespace

// Returns null when there is no travel: nothing to go to, already there, or still locked. A locked
// location brings up no popup here, unlike in tryChangeLocation.
Task<Handle<UILocationSelectController>> GameUIUtils::changeSceneIfNecessary(Handle<FishServiceApi> fishService,
                                                                             Handle<GameAssetManager> assets,
                                                                             std::string locationId,
                                                                             Callback<Task<>()> loadBeforeDismiss) {
    // Without the services, as at a soft restart, there is nowhere to go.
    if (!fishService || !assets || locationId.empty() || isSelected(locationId)) co_return nullptr;
    const auto location = unlockedLocation(*fishService, locationId);
    if (!location) co_return nullptr;

    const auto travel =
        co_await openTravelScreen(location, assets->getDLCAssetsForLocation(locationId), loadBeforeDismiss);
    // Resolves after the swap and loadBeforeDismiss but before the screen has closed, so the
    // returned screen may still be on its way out. If it is closed without a swap, the wait ends
    // as Cancelled and no handle is returned.
    co_await travel->onLocationSelectedTask();
    co_return travel;
}

// Both handles must be set, as they are used without the check that changeSceneIfNecessary makes.
Task<> GameUIUtils::tryChangeLocation(Handle<FishServiceApi> fishService, Handle<GameAssetManager> assets,
                                      std::string locationId) {
    if (isSelected(locationId)) co_return;
    if (const auto location = unlockedLocation(*fishService, locationId)) {
        const auto travel = co_await openTravelScreen(location, assets->getDLCAssetsForLocation(locationId));
        co_await travel->onShowCompleteTask();
    } else {
        showLocationUnavailablePopup(*fishService, locationId);
    }
}

// Expects an id that has a config. With an unlockLevel of 12, the text receives "12" for its
// "level" placeholder.
void GameUIUtils::showLocationUnavailablePopup(const FishServiceApi& fishService, const std::string& locationId) {
    const int level = fishService.getFishingLocationConfig(locationId)->unlockLevel;
    GenericPopup::show(translate("common.unavailable"),
                       translate("location.locked-desc", {{"level", std::to_string(level)}}))
        .done();
}

Task<> GameUIUtils::setEnvironment(Handle<FishingGameManager> game, Handle<FishServiceApi> fishService,
                                   Handle<GameAssetManager> assets, std::string locationId,
                                   CancellationToken cancellationToken) {
    // The download's screen takes the input for a while only, so that its close can give the download up.
    co_await UIDownloadDLCController::downloadLocationIfNeeded(*assets, locationId);
    // The download is not given the token, so a cancellation during it takes effect here, before
    // the input is locked and the world touched.
    cancellationToken.throwIfCancelled();
    const InputLock lock("SWAP_ENVIRONMENT_LOCK");
    co_await game->LoadLocation(locationId, cancellationToken);

    // Selecting comes after the load, so a load that fails or is cancelled leaves the player's
    // selected location as it was. The fish then follows from the lure stored with the new
    // location.
    const auto location = co_await fishService->selectLocation(loggedInUser(), locationId);
    const auto lure = fishService->getUserLure(loggedInUser(), location->selectedLureId);
    game->SetCurrentFish(fishService->getFish(lure->fishId));
}

// Does more than its name says: the screen is given a location, so it goes on to swap the world
// once the assets are there. Returns when the screen has closed.
Task<> GameUIUtils::downloadLocationAssets(Ref<UserLocation> location, std::vector<std::string> assetsForLocation,
                                           Action<> onLocationDLStartCallback) {
    const auto travel = co_await openTravelScreen(location, assetsForLocation);
    co_await travel->onShowCompleteTask();
    onLocationDLStartCallback();
    // The callback may have closed the screen, hence the second look at the handle.
    if (travel) co_await travel->dismissTask();
}

Task<GameUIUtils::PreloadLocationSpriteResults>
GameUIUtils::preloadLocationSprites(Handle<AssetManager> assets, CancellationToken cancellationToken) {
    const auto results = makeRef<PreloadLocationSpriteResults>();
    for (const auto& [id, location] : cachedGameData()->fishingLocations) results->fishingLocations.push_back(location);
    // Stable, so locations of equal level keep the order they were collected in: levels 5, 1, 5
    // become 1, first 5, second 5.
    stableSort(results->fishingLocations, {}, [](const auto& location) { return location->locationLevel; });

    std::vector<Promise<>> loads;
    for (const auto& location : results->fishingLocations)
        loads.push_back(logFailure("Loading a location's thumbnail", loadThumbnail(assets, location, results)));
    co_await whenAll(loads);
    // The loads do not know the token; a cancelled call still waits for them and only then throws
    // instead of returning the results.
    cancellationToken.throwIfCancelled();
    co_return *results;
}

} // namespace tidelark
