// Shows the download of a location.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UIDownloadDLCController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        std::vector<std::string> assets;
        Promise<> downloadDonePromise;
    };
};

} // namespace tidelark
