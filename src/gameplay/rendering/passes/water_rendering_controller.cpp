/*
 * Registers the water renderer's handle as a described field of the component.
 */
#include "gameplay/rendering/passes/water_rendering_controller.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(WaterRenderingController, Component) {
    FIELD(waterMeshRenderer);
}

} // namespace tidelark
