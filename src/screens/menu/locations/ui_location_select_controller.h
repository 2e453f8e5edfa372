// Travel: downloads what a location lacks, swaps the world for it, and closes. Opened without a location, it first
// lets the player pick one.
// Interface: the screens that travel wait for it.
#pragma once

#include "core/startup/needs.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class DownloadAssetsController;
class FishLocationSelector;
class FishServiceApi;
class FishingGameManager;
class GameAssetManager;
class Label;
class WebImage;
struct UserLocation;

class UILocationSelectController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        Ref<UserLocation> location;
        std::vector<std::string> assets;
        /// Runs after the swap, while the screen still covers the world.
        Callback<Task<>()> loadBeforeDismiss;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> DismissAsync() override;

    /// Completes just before the screen closes itself. Ends as Cancelled when it is closed without a swap.
    Task<> onLocationSelectedTask() const { return locationSelectedTCS; }
    /// The template calls it after `onLocationSelected`, once the world is covered.
    void OnSafeToSwapEnvironments() { SwapEnvironments().done(); }

    void onDestroy() override;

private:
    DESCRIBED;

    bool isDestinationGiven() const { return locationDataToLoad && locationDataToLoad->location; }
    void handleLocationSelected(const std::string& locationId);
    void setDestination(const Ref<UserLocation>& location);
    void loadLocation(const std::vector<std::string>& assets);
    Task<> SwapEnvironments();

    Event<> onLocationSelected, onLocationDownload, onShowDefault;
    Handle<FishLocationSelector> locationSelector;
    Handle<Label> welcomeToLocationField;
    Handle<WebImage> welcomeToLocationImage;
    Handle<DownloadAssetsController> downloadAssetsController;

    Ref<UserLocation> userLocation;
    Ref<SetupData> locationDataToLoad;
    Promise<> locationSelectedTCS;
    Needs<FishServiceApi> fishService;
    Needs<FishingGameManager> fishingGameManager;
    Needs<GameAssetManager> gameAssetManager;
};

} // namespace tidelark
