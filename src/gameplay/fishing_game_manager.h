// The hub of one fishing session.
#pragma once

#include "core/startup/scene_object_singleton.h"
#include "engine/render/layers.h"

namespace tidelark {

class FishingGameManager : public SceneObjectSingleton<FishingGameManager> {
public:
    void setAboveWaterEnvironmentScene() { notBuilt("the view above water"); }
    void setUnderwaterEnvironmentScene() { notBuilt("the view under water"); }

    Signal<> OnGoUnderWater;
    Signal<> OnLeaveUnderWater;
    LayerMask aboveWaterLayers;
    LayerMask belowWaterLayers;
};

} // namespace tidelark
