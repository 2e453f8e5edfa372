// Where the game gets its content: from the built-in resources, from the downloadable bundles that the manifest
// lists, or from a URL. See docs/assets.md.
//
//     const auto path = AssetManager::constructAssetPath(false, "location_2/Fish/chub", ".asset");
//     const auto chub = co_await AssetManager::instance()->loadAsync<FishData>(path);
#pragma once

#include "assets/asset_paths.h"
#include "assets/asset_settings.h"
#include "assets/bundles/bundle_downloads.h"
#include "core/startup/scene_object_singleton.h"
#include "engine/content/asset.h"

#include <map>

namespace tidelark {

class AssetBundle;
class StreamedAssets;
class Texture;

class AssetManager : public SceneObjectSingleton<AssetManager>, public AssetSettings, public AssetPaths {
public:
    static constexpr const char* lastAttemptedAssetBundleLoadKey = "LastAttemptedAssetBundleLoad";

    // Loading. What cannot be had is an empty Ref, and the bundle that failed to give it is downloaded anew.

    /// The manifest's key for an asset that is in a bundle; `burntInPath` itself for any other.
    static std::string constructAssetPath(bool bypassAssetBundles, std::string_view burntInPath, std::string_view ext);
    bool shouldPullFromBundles(std::string_view assetPath) const;

    /// Expects the asset's bundles on the device. If they are not, it fails or holds up the game while they download.
    template <class T>
    Ref<T> load(const std::string& assetPath) {
        return as<T>(loadAsset(Kind::of<T>(), assetPath));
    }

    /// Downloads what is missing. Never resolves within the call.
    template <class T>
    Task<Ref<T>> loadAsync(std::string assetPath, bool bypassBundles = false) {
        return performLoadAsync(Kind::of<T>(), std::move(assetPath), bypassBundles)
            .then(this, [](const Ref<Asset>& asset) { return as<T>(asset); });
    }

    /// Afterwards the scene loads by its name. Ends at once for a built-in scene.
    Task<> loadBundleForScene(std::string sceneName);
    /// Empty when there is no such template.
    Handle<Node> instantiateTemplate(const std::string& templatePath);
    /// Rejects when there is no such template.
    Task<Handle<Node>> instantiateTemplateAsync(std::string templatePath, bool bypassBundles = false);
    void addLoadedBundle(const std::string& name, Ref<AssetBundle> bundle);
    /// Assets that are still in use live on.
    void unloadAllAssetBundles();

    // Bundle downloads. The rarer operations are on downloads().

    BundleDownloads& downloads() const { return *_downloads; }
    BundleNames getBundlesToDownload(const AssetList& assets, bool checkIfExists);
    bool downloadRequiredForAssets(const AssetList& assets) { return !getBundlesToDownload(assets, true).empty(); }
    std::int64_t getSizesOfBundles(const BundleNames& bundles) const { return downloads().getSizesOfBundles(bundles); }
    Task<std::string> downloadBundlesForAssets(const AssetList& assets);
    Task<std::string> downloadBundles(const BundleNames& bundles) { return downloads().downloadBundles(bundles); }
    Task<std::string> downloadAllBundlesForNewManifest();
    bool downloadsActive() const { return downloads().downloadsActive(); }
    std::int64_t bytesDownloaded() const { return downloads().bytesDownloaded(); }
    std::int64_t totalBytesToDownload() const { return getAssetDownloadInfo().totalBytesDownloaded; }
    AssetDownloadInfo getAssetDownloadInfo() const { return downloads().getAssetDownloadInfo(); }

    /// A download that a load needed has failed, or the disk is full.
    Signal<Error> onDLCFailedToDownload;
    static bool isOutOfSpaceException(const Error& error);

    // Pictures at URLs. The rarer operations are on streamedAssets().

    StreamedAssets& streamedAssets() const { return *_streamedAssets; }
    /// Also takes the resource path of a sprite. Resolves with nothing on any failure.
    Task<Ref<Texture>> loadTexture(const std::string& url);
    void prefetchTextureIfNeeded(const std::string& url);

    // The manifest

    /// -1 when none is loaded.
    static int getManifestId();
    static bool isManifestValid() { return getManifestId() > 0; }
    bool hasBundleFor(std::string_view assetPath) const;
    AssetList allManifestAssets() const;
    BundleNames getAllAssetBundleNames() const;
    /// For the start-up: the manifest to adopt, or the release to fetch, in place of the released one.
    void setManifestOverride(Ref<BundleManifest> manifest) { runtimeManifestOverride = std::move(manifest); }
    void setManifestFetchOverride(int id) { manifestIdToFetchOverride = id; }
    /// Never fails: its outcome is the loaded manifest.
    Routine downloadManifest(bool force, std::optional<int> manifestIdToFetch);
    /// Fetches a release that the server has announced. True when another manifest was adopted.
    Task<bool> ensureCorrectManifest();

    /// Why the manifest could not be saved, if so.
    Error manifestException;

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;
    void onApplicationQuit() override;

protected:
    virtual void addInitializer();
    virtual Routine startupInitializer();

    /// Called during the start-up, between reading the stored manifest and fetching the released one.
    Action<> initCallback;

private:
    /// The class of asset that a load asks for.
    struct Kind {
        const std::type_info* type;
        bool (*matches)(const Ref<Asset>&);

        template <class T>
        static Kind of() {
            return {&typeid(T), is<T, Ref<Asset>>};
        }
    };

    Ref<Asset> loadAsset(Kind kind, const std::string& assetPath);
    Task<Ref<Asset>> performLoadAsync(Kind kind, std::string assetPath, bool bypassBundles);
    bool ensureDownloaded(const std::string& assetPath);
    Task<> performBundleLoadAsync(std::string assetPath);
    bool openBundlesFor(const std::string& assetPath);
    Ref<Asset> loadAssetFromBundle(Kind kind, const std::string& bundlePath, const std::string& assetName);
    void clearLoadMarkSoon();
    Ref<Asset> loadDownloadedAsset(Kind kind, const std::string& assetPath);
    void discardBundle(const std::string& name);
    void discardDamagedBundles();

    Task<std::optional<int>> fetchReleasedId();
    Task<Ref<BundleManifest>> fetchRelease(int id);
    void adoptNewManifest();
    void removeOldAssetBundles() const;
    void removeSuspectedCorruptBundle();

    Ref<BundleDownloads> _downloads;
    Ref<StreamedAssets> _streamedAssets;
    std::map<std::string, Ref<AssetBundle>> _loadedAssetBundles;

    /// Empty after a release could not be fetched or saved, which is fatal.
    Ref<BundleManifest> _loadedBundleManifest;
    Ref<BundleManifest> _newBundleManifest;
    Ref<BundleManifest> runtimeManifestOverride;
    std::optional<int> manifestIdToFetchOverride;
    bool _newReleaseAnnounced = false;
    std::optional<Promise<bool>> fetchingUpdatedManifest;
    /// The mark of a bundle being read is cleared at the next frame, once no read since has failed.
    bool _loadMarkClearDue = false;
    bool _loadMarkClearPosted = false;
};

} // namespace tidelark
