/*
 * Puts the alternate material on a mesh renderer when asked to swap and the default one otherwise;
 * without a renderer the call does nothing, and no state is kept.
 */
#include "ui_toolkit/visuals/mesh_renderer_material_switcher.h"

#include "engine/describe/describe.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace tidelark {

DESCRIBE(MeshRendererMaterialSwitcher, Component) {
    FIELDS(meshRenderer, defaultMaterial, alternateMaterial);
    METHODS(ToggleMaterial, ToggleMaterialOn, ToggleMaterialOff);
}

void MeshRendererMaterialSwitcher::ToggleMaterial(bool swap) {
    if (meshRenderer) meshRenderer->setMaterial(swap ? alternateMaterial : defaultMaterial);
}

} // namespace tidelark
