// Switches the fishing scene between its two presentations as this camera passes through the water's surface.
#pragma once

#include "engine/render/layers.h"
#include "engine/scene/component.h"

namespace tidelark {

class CameraMaskSetter : public Component {
public:
    void onStart() override;
    void onLateUpdate() override;

    LayerMask aboveWaterLayers;
    LayerMask belowWaterLayers;
};

} // namespace tidelark
