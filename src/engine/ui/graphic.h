// Something drawn in an interface rectangle; a node has one at most. A subclass builds the triangles, which happens
// only when a frame is really drawn and the graphic has been resized or has said `markMeshDirty`.
#pragma once

#include "engine/ui/layout/layout_size.h"
#include "engine/ui/ui_component.h"
#include "engine/ui/ui_mesh.h"

namespace tidelark {

class Material;

class Graphic : public UiComponent {
public:
    /// Whether it stops touches, which then go to the nearest handler on its node or above it.
    bool touchable = true;
    /// Empty for the standard one.
    Ref<Material> material;
    /// Multiplies all that is drawn, without a rebuild. Controls show their state through it.
    Color tint = Color::white;

    Color color() const { return _color; }
    void setColor(Color color);
    float alpha() const { return _color.a; }
    void setAlpha(float alpha) { _color.a = alpha; }

    void markMeshDirty() { _meshDirty = true; }
    /// Up to date, and with the node's mesh effects applied.
    const UiMesh& mesh();

    /// The size that its content asks for. Widths are settled first, so a height may depend on `rect().width`.
    virtual LayoutSize measure(Axis axis) { return {}; }

    void onEnable() override;
    void onDisable() override { markLayoutDirty(); }
    void onFieldsAnimated() override { markMeshDirty(); }

protected:
    /// Adds to an empty mesh, in `meshColor()`.
    virtual void buildMesh(UiMesh& mesh) = 0;
    /// The colour, but opaque: its alpha is applied to the whole mesh as it is drawn.
    Color meshColor() const { return _color.withAlpha(1); }

private:
    DESCRIBED;

    Color _color = Color::white;
    UiMesh _mesh;
    Rect _meshRect;
    bool _meshDirty = true;
};

/// Changes the mesh of the graphic on its node after each rebuild, in the order of the components.
class MeshEffect : public UiComponent {
public:
    virtual void modifyMesh(UiMesh& mesh) = 0;

    void onEnable() override { markMeshDirty(); }
    void onDisable() override { markMeshDirty(); }
    void onFieldsAnimated() override { markMeshDirty(); }

protected:
    void markMeshDirty() const;
};

} // namespace tidelark
