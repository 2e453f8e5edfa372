/*
 * Caches a graphic's mesh and rebuilds it on request, when it is marked dirty or its rectangle has
 * changed. Enabling registers the graphic in its node's parts, where the canvas painter looks for
 * it.
 */
#include "engine/ui/graphic.h"

#include "engine/async/error_reporting.h"
#include "engine/describe/describe.h"
#include "engine/render/material.h"

namespace tidelark {

DESCRIBE(Graphic, UiComponent) {
    FIELD_AS(_color, "color");
    FIELDS(touchable, material);
    METHODS(setColor, setAlpha);
    METHOD_AS("setTouchable", [](Graphic& graphic, bool touchable) { graphic.touchable = touchable; });
    METHOD_AS("setMaterial", [](Graphic& graphic, Ref<Material> material) { graphic.material = std::move(material); });
}

DESCRIBE(MeshEffect, UiComponent) {}

void Graphic::setColor(Color color) {
    // Alpha is left out of the comparison, as the painter applies it through the tint; a fade thus
    // needs no new mesh.
    if (color.withAlpha(1) != meshColor()) markMeshDirty();
    _color = color;
}

const UiMesh& Graphic::mesh() {
    if (!_meshDirty && _meshRect == rect()) return _mesh;
    // Cleared before building, so a rebuild asked for meanwhile is not lost.
    _meshDirty = false;
    _meshRect = rect();
    _mesh.clear();
    runGuarded([this] {
        buildMesh(_mesh);
        // Effects run in component order, each on the result of the one before.
        for (const auto& component : node()->components())
            if (auto* const effect = dynamic_cast<MeshEffect*>(component.get()); effect && effect->enabled())
                effect->modifyMesh(_mesh);
    });
    return _mesh;
}

void Graphic::onEnable() {
    rectTransform()->parts.graphic = this;
    markLayoutDirty();
}

void MeshEffect::markMeshDirty() const {
    if (const auto graphic = getComponent<Graphic>()) graphic->markMeshDirty();
}

} // namespace tidelark
