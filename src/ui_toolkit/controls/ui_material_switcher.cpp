/*
 * Gives each listed graphic on an active node its switched or normal look, and remembers the
 * choice in switched so that enabling the component applies it again.
 */
#include "ui_toolkit/controls/ui_material_switcher.h"

#include "engine/describe/describe.h"
#include "engine/render/material.h"
#include "engine/text/label.h"

namespace tidelark {

DESCRIBE(UIMaterialSwitcher, Component) {
    FIELDS(imagesAndText, switched, switchedMaterial, normalTextColor, switchedTextColor);
    METHOD(SwitchMaterial);
}

void UIMaterialSwitcher::SwitchMaterial(bool switchState) {
    switched = switchState;
    for (const auto& graphic : imagesAndText) {
        if (!graphic || !graphic->node()->activeInHierarchy()) continue;
        // Labels change colour only; other graphics drop back to an empty material when not
        // switched.
        if (is<Label>(graphic)) graphic->setColor(switched ? switchedTextColor : normalTextColor);
        else graphic->material = switched ? switchedMaterial : Ref<Material>();
    }
}

} // namespace tidelark
