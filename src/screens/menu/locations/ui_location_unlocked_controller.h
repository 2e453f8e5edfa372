// A modal that presents one location by its picture and name.
#pragma once

#include "core/startup/needs.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class AssetManager;
class Sprite;
struct FishingLocation;

class UILocationUnlockedController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        Ref<FishingLocation> location;
    };
    struct ContentEvents {
        /// With the key of the name.
        Event<std::string> locationNameLoc;
        Event<Ref<Sprite>> locationImage;
    };

    ContentEvents contentEvents;

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    DESCRIBED;
    Needs<AssetManager> assetManager;
};

} // namespace tidelark
