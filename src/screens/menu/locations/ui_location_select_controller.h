// The screen shown while travelling to a location.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"

namespace tidelark {

struct UserLocation;

class UILocationSelectController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        Ref<UserLocation> location;
        std::vector<std::string> assets;
        Callback<Task<>()> loadBeforeDismiss;
    };

    Task<> onLocationSelectedTask() const { notBuilt("travelling"); }
};

} // namespace tidelark
