// Shows the download of a location, and closes itself when that has ended. Its close and the back key give the
// download up, leaving the player where they were.
// Interface: travel shows a location's download.
#pragma once

#include "core/startup/needs.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class AssetManager;
class DownloadAssetsController;
class GameAssetManager;

class UIDownloadDLCController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        std::vector<std::string> assets;
        /// The download settles it; closing the screen first rejects it.
        Promise<> downloadDonePromise;
    };

    /// Shows the screen while the location's bundles download, if any are missing. Settles as the download does.
    static Task<> downloadLocationIfNeeded(GameAssetManager& assets, const std::string& locationId);

    Handle<DownloadAssetsController> downloadAssetsController;

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> DismissAsync() override;

private:
    Ref<SetupData> loadData;
    bool _dismissed = false;
    DESCRIBED;
    Needs<AssetManager> assetManager;
};

} // namespace tidelark
