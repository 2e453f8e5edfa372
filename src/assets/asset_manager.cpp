/*
 * Runs the asset manager from creation to shutdown and passes downloads and pictures on to two
 * helpers. Creation builds the helpers and registers the start-up routine, which drops stale
 * texts, reads the stored manifest and, when running from bundles, brings in the released one. A
 * preference naming the bundle last read links one run to the next: if it is still set at
 * start-up, that bundle is deleted. Each update discards damaged bundles before it moves streaming
 * and downloads along.
 */
#include "assets/asset_manager.h"

#include "assets/streamed/streamed_assets.h"
#include "core/events/event_hub.h"
#include "core/startup/startup_initializer_manager.h"
#include "engine/describe/describe.h"
#include "engine/strings/strings.h"
#include "platform/codec/digest.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace tidelark {

DESCRIBE(AssetManager, Component) {}

namespace {

// The files are sorted because a directory is listed in no particular order, and another order
// would give another digest for the same texts. File names enter only through that order.
std::string builtInTextsDigest() {
    auto files = AssetPaths::filesIn(platform().settings.contentFolder / "resources/Data/Localization");
    std::ranges::sort(files);
    std::string digests;
    for (const Path& file : files) digests += sha1(readFile(file));
    return toHex(sha1(digests));
}

/// Text tables on the device take precedence over the built-in ones, so those of another build must go. The texts
/// themselves count as well, since they change between commits.
void dropTextsOfOtherBuilds() {
    const std::pair<const char*, std::string> marks[] = {{"ASSET_VERSION", AssetSettings::generatedVersionString},
                                                         {"GIT_HASH", AssetSettings::gitHash},
                                                         {"BUILT_IN_TEXTS", builtInTextsDigest()}};
    if (std::ranges::all_of(marks, [](const auto& mark) { return preferences().getString(mark.first) == mark.second; }))
        return;
    // Deleting comes before storing the marks: if it throws, the old marks remain and the next
    // start tries again.
    AssetPaths::deleteCachedLocFiles();
    for (const auto& [key, value] : marks) preferences().setString(key, value);
    preferences().save();
}

} // namespace

void AssetManager::onCreate() {
    logInfo("{}: starting", className());
    disable();
    SceneObjectSingleton::onCreate();
    // The callback reads the member at the time of the call. No manifest is loaded yet, and later
    // ones replace the Ref, so a copy taken here would stay empty.
    const Callback<Ref<BundleManifest>()> loadedManifest{this, [this] { return _loadedBundleManifest; }};
    _downloads = makeRef<BundleDownloads>(className(), loadedManifest);
    _streamedAssets = makeRef<StreamedAssets>(this);
    addInitializer();
}

void AssetManager::addInitializer() {
    StartupInitializerManager::instance()->addInitializer(this, &AssetManager::startupInitializer);
}

Routine AssetManager::startupInitializer() {
    enable();
    try {
        dropTextsOfOtherBuilds();
    } catch (const std::exception& error) {
        logError("{}: could not delete the cached texts: {}", className(), error.what());
    }
    _newBundleManifest = _loadedBundleManifest = BundleManifest::loadManifestFile(createLocalManifestPath());
    initCallback();
    if (!runningFromDLC) co_return;

    // Without an override the id is empty, which makes downloadManifest() ask the host for the
    // released one.
    co_await downloadManifest(false, manifestIdToFetchOverride);
    removeSuspectedCorruptBundle();
    eventHub().subscribe<DLCManifestUpdatedEvent>(this, [this] { _newReleaseAnnounced = true; });
}

/// The last run ended, or failed, while it read from this bundle.
void AssetManager::removeSuspectedCorruptBundle() {
    const auto name = preferences().getString(lastAttemptedAssetBundleLoadKey);
    if (name.empty()) return;
    logInfo("{}: About to delete suspected corrupted asset bundle => {} bundlePath => {}", className(), name,
            findDownloadedBundlePath(name).value_or("").string());
    // The mark is removed only after the bundle is gone, so a run that ends in between leaves it
    // for the next start to act on.
    discardBundle(name);
    preferences().remove(lastAttemptedAssetBundleLoadKey);
    preferences().save();
}

void AssetManager::onUpdate() {
    discardDamagedBundles();
    _streamedAssets->updateAssetStreamingQueue();
    _streamedAssets->releaseLetGoPictures();
    _downloads->updateDownloads();
}

void AssetManager::onDestroy() {
    stopAllRoutines();
    // Reads that succeeded must not leave the mark for the next start, which would delete their bundle.
    if (std::exchange(_loadMarkClearDue, false)) {
        preferences().remove(lastAttemptedAssetBundleLoadKey);
        preferences().save();
    }
    // Has to precede unloadAllAssetBundles(), which empties the map that is searched here for
    // damaged bundles. The downloads helper must still be working too, as discardBundle() deletes
    // the file through it.
    discardDamagedBundles();
    unloadAllAssetBundles();
    _downloads->shutDown();
    _streamedAssets->shutDown();
    SceneObjectSingleton::onDestroy();
}

void AssetManager::onApplicationQuit() {
    logInfo("{}: the application quits", className());
}

BundleNames AssetManager::getBundlesToDownload(const AssetList& assets, bool checkIfExists) {
    return _downloads->getBundlesToDownload(assets, checkIfExists);
}

Task<std::string> AssetManager::downloadBundlesForAssets(const AssetList& assets) {
    return _downloads->downloadBundlesForAssets(assets);
}

Task<std::string> AssetManager::downloadAllBundlesForNewManifest() {
    if (!_newBundleManifest) return Promise<std::string>::resolved("No new manifest. Nothing to do.");
    // An empty manifest stands in when none is loaded, so there is still an object to compare the
    // new one with.
    const auto current = _loadedBundleManifest ? _loadedBundleManifest : makeRef<BundleManifest>();
    return downloadBundles(current->itemsNotPresentInMyBundles(*_newBundleManifest));
}

bool AssetManager::isOutOfSpaceException(const Error& error) {
    // Depends on the wording of the message: "Disk full. Free some space" matches in either case
    // of letters, but "Write failed: disk full." does not, since the phrase must come first.
    return error.is<IoError>() && toLower(error.message()).starts_with("disk full.");
}

Task<Ref<Texture>> AssetManager::loadTexture(const std::string& url) {
    return _streamedAssets->loadTexture(url);
}

void AssetManager::prefetchTextureIfNeeded(const std::string& url) {
    _streamedAssets->prefetchTextureIfNeeded(url);
}

} // namespace tidelark
