/*
 * Works out which downloadable assets a location needs and fetches them: at boot for the selected
 * location, later in the background for the highest unlocked one that lacks some. Start-up takes
 * in the runtime configuration and its manifest, while two event subscriptions fill in the player
 * and the game data. The location methods dereference both, so those events must have come first.
 * One asset list serves the downloads and the question of what is already on the device. Failures
 * from the base class's signal and from the boot download meet in one handler.
 */
#include "gameplay/data/game_asset_manager.h"

#include "analytics/analytics_service_api.h"
#include "connection/config/build_info.h"
#include "connection/config/runtime_config.h"
#include "core/diagnostics/crash_manager.h"
#include "core/startup/service_locator.h"
#include "core/startup/startup_initializer_manager.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/json/serializer.h"
#include "gameplay/data/fish_data_manager.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user_events.h"
#include "ui_framework/recovery/fatal_message_manager.h"

namespace tidelark {

DESCRIBE(GameAssetManager, AssetManager) {}

namespace {

constexpr float percentAfterBootDownload = 50;

} // namespace

void GameAssetManager::onCreate() {
    AssetManager::onCreate();
    onDLCFailedToDownload.connect(this, &GameAssetManager::handleFailedDownload);

    allowBlockingDownloading = true;
    assetUrlBase = assetUrlManifestBase = platform().settings.contentUrl + "/";
    buildNumber = BuildInfo::buildNumber;
    bundleName = BuildInfo::bundleName;
    generatedVersionString = BuildInfo::clientVersion();
    gitHash = BuildInfo::gitHash();
}

void GameAssetManager::addInitializer() {
    StartupInitializerManager::instance()->addInitializer<ServiceLocator>(this, &GameAssetManager::startupInitializer);
}

// The configuration and the callback are set before the base initializer is awaited, because the
// callback reads the configuration. The manifest id is read after that wait, so that crash reports
// name the manifest the start-up ended with.
Routine GameAssetManager::startupInitializer() {
    runtimeConfig = getService<RuntimeConfigServiceApi>()->getCachedRuntimeConfig();
    fishService = getService<FishServiceApi>();
    initCallback = {this, &GameAssetManager::useManifestOfRuntimeConfig};
    eventHub().subscribe<UserLoginEvent>(this, [this](const UserLoginEvent& event) { user = event.user; });
    eventHub().subscribe<GlobalGameDataEvent>(
        this, [this](const GlobalGameDataEvent& event) { globalGameData = event.globalGameData; });

    co_await AssetManager::startupInitializer();
    CrashManager::setAssetManifestID(getManifestId());
}

void GameAssetManager::useManifestOfRuntimeConfig() {
    Ref<BundleManifest> manifest;
    try {
        // An empty configuration and unreadable JSON both leave the manifest null. The override is
        // then set to null, and start-up goes on.
        if (!runtimeConfig->manifest.empty())
            manifest = fromJsonText<Ref<BundleManifest>>(runtimeConfig->manifest.text);
    } catch (const JsonError& error) {
        logError("{}: ignoring the manifest in the runtime configuration: {}", className(), error.what());
    }
    logInfo("{}: <color=yellow>Setting manifest to ({})</color>", className(),
            manifest ? std::to_string(manifest->manifestId) : "");
    setManifestOverride(manifest);
}

void GameAssetManager::handleFailedDownload(const Error& error) {
    if (error.is<DownloadAbortedException>()) return;
    if (const auto messages = FatalMessageManager::instance()) messages->showFatalDLCMessage(error);
    else CrashManager::leaveBreadcrumb("Not able to bring up showFatalDLCMessage");
}

// The list has one entry for each fish of the location, one for each rod level and three for the
// location itself: with 4 fish, 4 + maxRodLevels + 3. The id must be known to the fish service,
// since its configuration is dereferenced. The location included in the client gives an empty
// list.
AssetList GameAssetManager::getDLCAssetsForLocation(const std::string& locationId) const {
    if (locationId == FishDataManager::LOCATION_INCLUDED_IN_CLIENT) return {};
    AssetList assets;
    for (const auto& [id, fish] : globalGameData->fish)
        if (fish->locationId == locationId) assets.push_back(FishDataManager::getFishAssetName(*fish));
    for (int level = 1; level <= GlobalGameData::maxRodLevels; ++level)
        assets.push_back(FishDataManager::getRodAssetName(locationId, level));

    const auto scene = fishService->getFishingLocationConfig(locationId)->asset;
    assets.insert(assets.end(), {scene, scene + "_underwater", FishDataManager::getLocationAssetName(locationId)});
    return assets;
}

Task<> GameAssetManager::downloadInitialBootAssets(const std::string& selectedLocationId) {
    Promise<> ready;
    if (runningFromDLC && !isManifestValid()) {
        onDLCFailedToDownload(Exception("Aborting because we never loaded the manifest"));
        return ready;
    }

    auto requested = getDLCAssetsForLocation(selectedLocationId);
    for (const auto& [id, location] : cachedGameData()->fishingLocations)
        requested.push_back(locationThumbnailPath(*location));
    // With nothing to fetch, the caller goes on at once: no analytics are posted and the loading
    // percentage stays as it is.
    if (!downloadRequiredForAssets(requested)) return Promise<>::resolved();

    downloadingAssets = true;
    postAnalytics("dlc", {{"WHAT", "start"}});
    outcomeOf(downloadBundlesForAssets(requested))
        .then(this,
              [this, ready](const Error& error) {
                  // Cleared before the checks, so that an aborted download lowers the flag too. An
                  // abort then ends here, with no outcome posted and the promise still pending.
                  downloadingAssets = false;
                  if (error.is<DownloadAbortedException>()) return;
                  postDownloadOutcome(error ? "failure" : "success");
                  if (error) return handleFailedDownload(error);
                  // The maximum keeps the percentage from moving back: 30 becomes 50, while 70
                  // stays 70.
                  loadingPercent = std::max(loadingPercent, percentAfterBootDownload);
                  ready.resolve();
              })
        .done();
    return ready;
}

void GameAssetManager::postDownloadOutcome(const char* what) const {
    const auto batch = getAssetDownloadInfo();
    postAnalytics("dlc", {{"WHAT", what},
                          {"TIME", batch.secondsRequiredToDownload},
                          {"NUM_ITEMS", batch.numberOfBundlesDownloaded},
                          {"NUM_BYTES", batch.totalBytesDownloaded}});
}

void GameAssetManager::downloadALocationIfNeeded() {
    // The condition is asked again before each level, so the walk down stops once a download is
    // running. If level 5 is complete and level 4 is not, 5 starts nothing, 4 starts the download
    // and 3 is not reached.
    for (int level = user->inventory->highestLocationLevelUnlocked(); level > 0 && !downloadsActive(); --level)
        if (const auto location = fishService->getFishingLocationConfig(level))
            // In the background: a failure leaves the location to the download of its next visit.
            downloadBundlesForAssets(getDLCAssetsForLocation(location->id)).catch_(noOwner, [] {}).done();
}

std::vector<int> GameAssetManager::getFullyDownloadedUserLocations() {
    std::vector<int> levels;
    for (const auto& [id, location] : user->inventory->locations)
        if (!downloadRequiredForAssets(getDLCAssetsForLocation(location->locationId)))
            levels.push_back(location->locationConfig->locationLevel);
    return levels;
}

std::string locationThumbnailPath(const FishingLocation& location) {
    return AssetManager::constructAssetPath(false, "location_thumbnails/ui_locationThumbnail_" + location.asset,
                                            ".png");
}

} // namespace tidelark
