// How the asset manager opens bundles and reads assets. A bundle opens in one step, so no load ever meets one that is
// half open.
#include "assets/asset_manager.h"
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "engine/async/workers.h"
#include "engine/content/asset_bundle.h"
#include "engine/strings/strings.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace tidelark {

std::string AssetManager::constructAssetPath(bool bypassAssetBundles, std::string_view burntInPath,
                                             std::string_view ext) {
    if (assetsBurntIn || bypassAssetBundles) return std::string(burntInPath);
    const auto bundlePath = fmt::format("{}{}{}", rootSrcDlcAssetPath, burntInPath, ext);
    const bool isInBundle = runningFromDLC ? instanceValid() && instance()->hasBundleFor(bundlePath)
                                           : !burntInPath.starts_with(templateThemePrefix);
    return isInBundle ? bundlePath : std::string(burntInPath);
}

bool AssetManager::shouldPullFromBundles(std::string_view assetPath) const {
    return runningFromDLC && !runningFromDLCButLoadInEditor && hasBundleFor(assetPath);
}

namespace {

/// With bundles switched off, a path may still be in the manifest's form.
Ref<Asset> loadBuiltIn(const std::type_info& type, std::string_view assetPath) {
    if (assetPath.starts_with(AssetSettings::rootSrcDlcAssetPath))
        assetPath.remove_prefix(AssetSettings::rootSrcDlcAssetPath.size());
    return findResource(type, assetPath);
}

} // namespace

Ref<Asset> AssetManager::loadAsset(Kind kind, const std::string& assetPath) {
    if (!shouldPullFromBundles(assetPath)) return loadBuiltIn(*kind.type, assetPath);

    const auto bundle = *_loadedBundleManifest->getBundlePath(assetPath);
    const bool isOpen = ensureDownloaded(assetPath) && openBundlesFor(assetPath);
    if (const auto asset = isOpen ? loadAssetFromBundle(kind, bundle, assetPath) : nullptr) return asset;
    logError("{}: Failed to load asset bundle {}. deleting asset bundle", className(), bundle);
    discardBundle(bundle);
    return nullptr;
}

bool AssetManager::ensureDownloaded(const std::string& assetPath) {
    if (!downloadRequiredForAssets({assetPath})) return true;
    logError("Expecting bundles for asset {} to already be downloaded. You probably need a LoadAsync call instead",
             assetPath);
    if (!allowBlockingDownloading) return false;
    const bool failed = _downloads->downloadBundlesForAssetsBlocking({assetPath});
    if (failed) onDLCFailedToDownload(Exception());
    return !failed;
}

/// A file that does not open is deleted, be it the asset's own bundle or one that it needs.
bool AssetManager::openBundlesFor(const std::string& assetPath) {
    for (const auto& name : _loadedBundleManifest->getDependenciesForAssetPath(assetPath)) {
        if (_loadedAssetBundles.contains(name)) continue;
        try {
            addLoadedBundle(name, makeRef<AssetBundle>(getDownloadedBundlePath(name)));
        } catch (const IoError& error) {
            logError("AssetManager: {}: Failed to load bundle {} for asset {}: {}", className(), name, assetPath,
                     error.what());
            discardBundle(name);
            return false;
        }
    }
    return true;
}

/// The preference outlives a crash or a failure in between, and has the next start delete the bundle.
Ref<Asset> AssetManager::loadAssetFromBundle(Kind kind, const std::string& bundlePath, const std::string& assetName) {
    // Saving is skipped while the mark already names this bundle.
    preferences().setString(lastAttemptedAssetBundleLoadKey, bundlePath);
    preferences().save();
    _loadMarkClearDue = false;
    try {
        if (const auto asset = _loadedAssetBundles.at(bundlePath)->load(*kind.type, assetName); kind.matches(asset)) {
            clearLoadMarkSoon();
            return asset;
        }
        logError("Unable to load asset {} from bundle {}. bundle marked as corrupted", assetName, bundlePath);
    } catch (const Exception& error) {
        logError("Unable to load asset {} from bundle {}. ex:={}", assetName, bundlePath, error.what());
    }
    return nullptr;
}

// A screen that shows many pictures reads them in one frame: clearing and saving the mark after each read wrote the
// preferences to disk twice for every picture.
void AssetManager::clearLoadMarkSoon() {
    _loadMarkClearDue = true;
    if (std::exchange(_loadMarkClearPosted, true)) return;
    postToMainThread({this, [this] {
                          _loadMarkClearPosted = false;
                          if (!std::exchange(_loadMarkClearDue, false)) return;
                          preferences().remove(lastAttemptedAssetBundleLoadKey);
                          preferences().save();
                      }});
}

Task<Ref<Asset>> AssetManager::performLoadAsync(Kind kind, std::string assetPath, bool bypassBundles) {
    const bool isInBundle = !bypassBundles && shouldPullFromBundles(assetPath);
    if (isInBundle) co_await performBundleLoadAsync(assetPath);
    co_await nextFrame();
    if (!alive()) throw Cancelled();
    if (isInBundle) co_return loadDownloadedAsset(kind, assetPath);
    try {
        co_return loadBuiltIn(*kind.type, assetPath);
    } catch (const IoError& error) {
        logError("AssetManager: {}: {}", className(), error.what());
        co_return nullptr;
    }
}

Task<> AssetManager::performBundleLoadAsync(std::string assetPath) {
    const Error error = co_await outcomeOf(downloadBundlesForAssets({assetPath}));
    // Out of the HTTP client's callback, which a blocking download may be running in the middle of any other code.
    co_await nextFrame();
    if (!alive()) throw Cancelled();
    if (error) onDLCFailedToDownload(NonFatalException("Failed to download bundles", error));
    else openBundlesFor(assetPath);
}

Ref<Asset> AssetManager::loadDownloadedAsset(Kind kind, const std::string& assetPath) {
    const auto name = _loadedBundleManifest->getBundlePath(assetPath).value_or("");
    const auto typeName = readableTypeName(*kind.type);
    const auto bundle = valueOr(_loadedAssetBundles, name);
    if (!bundle) {
        logError("AssetManager: {}: Didn't find assetPath '{}' bundlePath '{}' in _loadedAssetBundles. deleting asset "
                 "bundle",
                 className(), assetPath, name);
        discardBundle(name);
        return nullptr;
    }
    if (!openBundlesFor(assetPath)) return nullptr;
    try {
        if (const auto asset = bundle->load(*kind.type, assetPath); kind.matches(asset)) return asset;
        if (contains(bundle->assetKeys(), toLower(assetPath))) {
            logError("{}: Failed to convert loaded asset at path '{}' from bundle '{}' to type {}.", className(),
                     assetPath, name, typeName);
            return nullptr;
        }
    } catch (const IoError& error) {
        logError("AssetManager: {}: {}", className(), error.what());
    }
    logError("AssetManager: {}: Failed to async load asset of type {} at path '{}' from bundle '{}'. deleting asset "
             "bundle",
             className(), typeName, assetPath, name);
    discardBundle(name);
    return nullptr;
}

Task<> AssetManager::loadBundleForScene(std::string sceneName) {
    if (shouldPullFromBundles(sceneName)) co_await performBundleLoadAsync(sceneName);
}

Handle<Node> AssetManager::instantiateTemplate(const std::string& templatePath) {
    const auto source = load<Template>(templatePath);
    return source ? instantiate(source) : nullptr;
}

Task<Handle<Node>> AssetManager::instantiateTemplateAsync(std::string templatePath, bool bypassBundles) {
    const auto source = co_await loadAsync<Template>(templatePath, bypassBundles);
    if (!source) throw Exception("Failed to load " + templatePath);
    co_return instantiate(source);
}

void AssetManager::addLoadedBundle(const std::string& name, Ref<AssetBundle> bundle) {
    _loadedAssetBundles[name] = std::move(bundle);
}

/// It is closed as well, or the next load would read the bad file instead of the new one.
void AssetManager::discardBundle(const std::string& name) {
    _loadedAssetBundles.erase(name);
    _downloads->deleteBundle(name);
}

/// Scenes, and the assets that others refer to, are read without the manager, which sees no failure of theirs.
void AssetManager::discardDamagedBundles() {
    const auto isDamaged = [](const auto& loaded) { return loaded.second->provedDamaged(); };
    while (std::ranges::any_of(_loadedAssetBundles, isDamaged)) {
        const std::string name = std::ranges::find_if(_loadedAssetBundles, isDamaged)->first;
        logError("{}: Bundle {} is damaged. deleting asset bundle", className(), name);
        discardBundle(name);
    }
}

void AssetManager::unloadAllAssetBundles() {
    _loadedAssetBundles.clear();
    AssetBundle::unloadAll();
}

} // namespace tidelark
