/*
 * Swaps the look of a set of graphics, or the material of one mesh, on a boolean. The graphics'
 * state is stored before it is applied, so enabling the component can apply it again.
 */
#include "ui_toolkit/util/material_switchers.h"

#include "engine/describe/describe.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/text/label.h"

namespace tidelark {

DESCRIBE(UIMaterialSwitcher, Component) {
    FIELDS(imagesAndText, switchedMaterial, normalTextColor, switchedTextColor, switched);
    METHOD(SwitchMaterial);
}

DESCRIBE(MeshRendererMaterialSwitcher, Component) {
    FIELDS(meshRenderer, defaultMaterial, alternateMaterial);
    METHODS(ToggleMaterial, ToggleMaterialOn, ToggleMaterialOff);
}

void UIMaterialSwitcher::SwitchMaterial(bool switchState) {
    switched = switchState;
    for (const auto& graphic : imagesAndText) {
        // A graphic whose own node is inactive keeps its old look until a later call finds it
        // active.
        if (!graphic || !graphic->node()->activeSelf()) continue;
        // Switching back clears the material rather than restoring an earlier one.
        if (is<Label>(graphic)) graphic->setColor(switched ? switchedTextColor : normalTextColor);
        else graphic->material = switched ? switchedMaterial : nullptr;
    }
}

void MeshRendererMaterialSwitcher::ToggleMaterial(bool swap) {
    if (meshRenderer) meshRenderer->setMaterial(swap ? alternateMaterial : defaultMaterial);
}

} // namespace tidelark
