// The asset manager as the game uses it: which assets a location needs, their download at boot and in the background,
// and the fatal message when a download fails. The location functions need the game data and a logged-in player.
#pragma once

#include "assets/asset_manager.h"

namespace tidelark {

class FishServiceApi;
struct FishingLocation;
struct GlobalGameData;
struct RuntimeConfig;
struct User;

class GameAssetManager : public AssetManager {
public:
    static Handle<GameAssetManager> instance() { return as<GameAssetManager>(AssetManager::instance()); }

    /// For the loading screen.
    float loadingPercent = 0;
    bool downloadingAssets = false;

    AssetList getDLCAssetsForLocation(const std::string& locationId) const;
    /// A failure shows the fatal message, and the promise never settles.
    Task<> downloadInitialBootAssets(const std::string& selectedLocationId);
    /// Starts on the highest unlocked location that lacks assets, unless something is downloading already.
    void downloadALocationIfNeeded();
    /// Their levels, in the inventory's order.
    std::vector<int> getFullyDownloadedUserLocations();
    void destroySceneNode(const Handle<Node>& sceneNode) { sceneNode->destroy(); }

    void onCreate() override;

protected:
    void addInitializer() override;
    Routine startupInitializer() override;

private:
    void useManifestOfRuntimeConfig();
    void handleFailedDownload(const Error& error);
    void postDownloadOutcome(const char* what) const;

    Handle<FishServiceApi> fishService;
    Ref<RuntimeConfig> runtimeConfig;
    Ref<GlobalGameData> globalGameData;
    Ref<User> user;
};

/// The thumbnail of a location, downloaded with the location list.
std::string locationThumbnailPath(const FishingLocation& location);

} // namespace tidelark
