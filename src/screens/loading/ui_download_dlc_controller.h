// Shows the download of a location, and closes itself when that has succeeded.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class DownloadAssetsController;

class UIDownloadDLCController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        std::vector<std::string> assets;
        /// The download settles it.
        Promise<> downloadDonePromise;
    };

    Handle<DownloadAssetsController> downloadAssetsController;

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;

private:
    Ref<SetupData> loadData;
};

} // namespace tidelark
