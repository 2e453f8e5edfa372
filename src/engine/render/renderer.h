// The base of components that show something in the 3D scene.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace tidelark {

class Renderer : public Component, public DrawSource {
public:
    /// The box around it in the world. Always up to date, whether or not its node is active.
    virtual Bounds bounds() const = 0;

    /// The first material, or none.
    Ref<Material> material() const { return materials.empty() ? nullptr : materials.front(); }
    void setMaterial(Ref<Material> material);
    /// The first material, replaced by a copy the first time so that changes to it reach no other renderer.
    Ref<Material> ownMaterial();

    /// One for each part of the mesh. Any beyond those draw the last part again.
    std::vector<Ref<Material>> materials;
    /// This renderer's own values, over those of its materials.
    PropertyBlock properties;
    int sortingOrder = 0;
    /// Where its reflections are taken from, in place of its own position.
    Handle<Node> probeAnchor;

protected:
    void onEnable() override { setDrawn(true); }
    void onDisable() override { setDrawn(false); }

    /// An item with what all renderers have in common, placed at `centre` for sorting.
    DrawItem makeItem(const DrawList& list, Vector3 centre) const;
    bool isOnLayerOf(const DrawList& list) const;

private:
    Handle<Material> _ownMaterial;
};

} // namespace tidelark
