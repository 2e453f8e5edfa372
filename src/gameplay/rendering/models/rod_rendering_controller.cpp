/*
 * Sets the light of a rod by writing a rig index, as a float, into the properties of each skinned
 * mesh that the search under a node returns.
 */
#include "gameplay/rendering/models/rod_rendering_controller.h"

#include "engine/describe/describe.h"
#include "engine/render/model/mesh_renderer.h"

namespace tidelark {

DESCRIBE(RodRenderingController, Component) {}

void RodRenderingController::setLightRigIndexInChildren(const Handle<Node>& parent, int lightRigIndex) {
    static const ShaderProperty LightRigIdx("_LightRigIdx");
    for (const auto& renderer : parent->getComponentsInChildren<SkinnedMeshRenderer>())
        renderer->properties.setFloat(LightRigIdx, float(lightRigIndex));
}

} // namespace tidelark
