// How the asset manager keeps its manifest in step with the content host's release.
#include "assets/asset_manager.h"
#include "engine/async/combinators.h"
#include "platform/log.h"

namespace tidelark {

// Counts the first try as well, so a failure is followed by one more request, without a pause.
constexpr int fetchAttempts = 2;

int AssetManager::getManifestId() {
    const auto manifest = instanceValid() ? instance()->_loadedBundleManifest : nullptr;
    return manifest ? manifest->manifestId : -1;
}

// With no manifest nothing counts as bundled, and shouldPullFromBundles() then sends loads to the
// built-in resources.
bool AssetManager::hasBundleFor(std::string_view assetPath) const {
    return _loadedBundleManifest && _loadedBundleManifest->hasBundleFor(assetPath);
}

AssetList AssetManager::allManifestAssets() const {
    AssetList keys;
    if (_loadedBundleManifest)
        for (const auto& [key, bundle] : _loadedBundleManifest->assetToBundleMap) keys.push_back(key);
    return keys;
}

BundleNames AssetManager::getAllAssetBundleNames() const {
    return _loadedBundleManifest ? _loadedBundleManifest->bundleNames() : BundleNames();
}

// If the released id cannot be learned, the loaded manifest stays in use; if the id is known but
// its release cannot be fetched, the loaded manifest is dropped. Either `force` or an explicit id
// passes over the runtime override.
Routine AssetManager::downloadManifest(bool force, std::optional<int> manifestIdToFetch) {
    _newBundleManifest = nullptr;
    if (!force && !manifestIdToFetch && runtimeManifestOverride) {
        _newBundleManifest = runtimeManifestOverride;
        co_return adoptNewManifest();
    }

    if (!manifestIdToFetch) manifestIdToFetch = co_await fetchReleasedId();
    if (!manifestIdToFetch) co_return;
    const int newId = *manifestIdToFetch;
    // This is -1 with no manifest loaded, so a released id of 42 differs and is fetched. With 42
    // loaded nothing more happens, while a released 41 is logged as an error and still fetched.
    const int myId = getManifestId();
    logInfo("{}: released manifest Id is {} and my version is {}", className(), newId, myId);
    if (newId == myId) co_return;
    if (newId < myId) logError("{}: released manifest Id ({}) is less than my version ({})", className(), newId, myId);

    _newBundleManifest = co_await fetchRelease(newId);
    if (_newBundleManifest) co_return adoptNewManifest();
    logError("{}: Could not load manifest file {}. This will be fatal", className(), newId);
    _loadedBundleManifest = nullptr;
}

Task<std::optional<int>> AssetManager::fetchReleasedId() {
    for (int attempt = 0; attempt < fetchAttempts && alive(); ++attempt) {
        const auto id = BundleManifest::downloadReleasedBundleManifestId(createManifestUrl(bundleName));
        // outcomeOf() gives an Error that is empty on success, so the result is read only once the
        // request is known to have succeeded.
        if (!co_await outcomeOf(id)) co_return id.result();
    }
    co_return std::nullopt;
}

Task<Ref<BundleManifest>> AssetManager::fetchRelease(int id) {
    const auto file = fmt::format("manifest_{}.json", id);
    for (int attempt = 0; attempt < fetchAttempts && alive(); ++attempt) {
        logInfo("{}: Attempting to download manifest data for manifest ({}:({}))", className(), id, file);
        const auto manifest = BundleManifest::loadManifestUrl(createBundleUrl(file));
        const Error error = co_await outcomeOf(manifest);
        logInfo("{}: Done trying to download manifest data for manifest ({}:({}))", className(), id, file);
        // A request may succeed and still give no manifest, which counts as a failed attempt.
        if (!error && manifest.result()) co_return manifest.result();
    }
    co_return nullptr;
}

// The old bundles are closed before their files may be deleted, and the manifest is saved before
// it takes effect. A throw from any step, the final clean-up included, leaves no manifest loaded
// and the reason in manifestException.
void AssetManager::adoptNewManifest() {
    try {
        unloadAllAssetBundles();
        _newBundleManifest->saveManifest(createLocalManifestPath());
        _loadedBundleManifest = std::exchange(_newBundleManifest, nullptr);
        removeOldAssetBundles();
    } catch (const std::exception& error) {
        _loadedBundleManifest = nullptr;
        manifestException = Error::current();
        logError("Exception saving DLC manifest {}", error.what());
    }
}

/// Unfinished downloads match no entry, and go too.
void AssetManager::removeOldAssetBundles() const {
    // Against an empty list every file would count as unlisted and be deleted.
    if (_loadedBundleManifest->deployedBundles.empty()) return;
    // Collected first and deleted afterwards, so that the folder does not change while it is being
    // iterated.
    std::vector<Path> unlisted;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(downloadedBundlesPath())) {
        if (!entry.is_regular_file() || entry.path().filename() == assetBundleFilename) continue;
        // Relative to bundleFolder(), the same base from which findDownloadedBundlePath() builds a
        // path out of a bundle name.
        const std::string name = entry.path().lexically_relative(bundleFolder());
        if (!_loadedBundleManifest->getDeployedBundleEntry(name)) unlisted.push_back(entry.path());
    }
    for (const Path& file : unlisted) removeFile(file);
}

// Calls made while a fetch is pending share its promise, so one announcement does not start two
// fetches at once.
Task<bool> AssetManager::ensureCorrectManifest() {
    if (!runningFromDLC || !_newReleaseAnnounced) return Promise<bool>::resolved(false);
    _downloads->cancelBundleDownloads();
    if (!fetchingUpdatedManifest || !fetchingUpdatedManifest->isPending()) {
        // The old id is captured here, before the fetch can change it. Going from 41 to 42 gives
        // true; a fetch that leaves 41 in place, or no manifest at all, gives false. The
        // announcement is used up in each case.
        const auto wasReplaced = [this, oldId = getManifestId()] {
            _newReleaseAnnounced = false;
            return _loadedBundleManifest && getManifestId() != oldId;
        };
        fetchingUpdatedManifest = downloadManifest(true, std::nullopt).then(this, wasReplaced);
    }
    return *fetchingUpdatedManifest;
}

} // namespace tidelark
