/*
 * Handles a renderer's first material, shared or copied for itself, and fills in the part of a
 * draw item that is common to renderers.
 */
#include "engine/render/renderer.h"

#include "engine/describe/describe.h"
#include "engine/scene/node.h"

namespace tidelark {

DESCRIBE(Renderer, Component) {
    FIELDS(materials, properties, sortingOrder, probeAnchor);
}

void Renderer::setMaterial(Ref<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

Ref<Material> Renderer::ownMaterial() {
    // After the copy both sides are equal, so later calls return the same one. Setting another
    // material makes them differ, and the next call copies that.
    if (material() && _ownMaterial != material()) {
        setMaterial(material()->copy());
        _ownMaterial = material();
    }
    return material();
}

DrawItem Renderer::makeItem(const DrawList& list, Vector3 centre) const {
    // The item points into this renderer, so the material and properties must outlive its use.
    return {.material = material().get(),
            .properties = &properties,
            .layer = node()->layer,
            .sortingOrder = sortingOrder,
            .distance = list.view().depthOf(centre)};
}

bool Renderer::isOnLayerOf(const DrawList& list) const {
    return list.showsLayer(node()->layer);
}

} // namespace tidelark
