/*
 * Rewrites the vertices of a finished mesh, to lay a tinted, shifted copy beneath it or to
 * multiply a gradient into its colours.
 */
#include "engine/ui/graphics/effects.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(Shadow, MeshEffect) {
    FIELD_AS(_color, "color");
    FIELD_AS(_offset, "offset");
    METHODS(setColor, setOffset);
}

DESCRIBE(ColorRamp, MeshEffect) {
    FIELD_AS(_from, "from");
    FIELD_AS(_to, "to");
    FIELD_AS(_direction, "direction");
}

void Shadow::setColor(Color color) {
    _color = color;
    markMeshDirty();
}

void Shadow::setOffset(Vector2 offset) {
    _offset = offset;
    markMeshDirty();
}

void Shadow::modifyMesh(UiMesh& mesh) {
    // Copied before the loop, which turns the mesh's own vertices into the shadow; appended last,
    // the original lies on top.
    const UiMesh original = mesh;
    for (UiVertex& vertex : mesh.vertices) {
        vertex.position += Vector3(_offset, 0);
        // Fades with the vertex: 0.4 on one of alpha 0.5 gives 0.2.
        vertex.color = _color.withAlpha(_color.a * Color(vertex.color).a);
    }
    mesh.append(original);
}

void ColorRamp::modifyMesh(UiMesh& mesh) {
    const Rect area = rect();
    for (UiVertex& vertex : mesh.vertices) {
        // Vertical runs downwards from `yMax()`, so `_from` is at the top.
        const float t = _direction == Axis::Horizontal ? inverseLerp(area.x, area.xMax(), vertex.position.x)
                                                       : inverseLerp(area.yMax(), area.y, vertex.position.y);
        vertex.color = Color(vertex.color) * lerp(_from, _to, t);
    }
}

} // namespace tidelark
