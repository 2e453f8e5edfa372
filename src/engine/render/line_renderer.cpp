#include "engine/render/line_renderer.h"

#include "engine/describe/describe.h"
#include "engine/math/rotation.h"

namespace tidelark {

DESCRIBE(LineRenderer, Renderer) {
    FIELDS(positions, width, minimumPixels, color);
}

Bounds LineRenderer::bounds() const {
    Bounds box{positions.empty() ? Vector3() : positions.front()};
    for (const Vector3& point : positions) box.enclose(point);
    box.extents += width / 2;
    return box;
}

void LineRenderer::submit(DrawList& list) {
    if (positions.size() < 2 || !isOnLayerOf(list)) return;
    if (!material()) setMaterial(Material::fromShader("line"));
    buildRibbon(list.view());
    DrawItem item = makeItem(list, bounds().center);
    item.mesh = &_ribbon;
    item.part = _ribbon.whole();
    list.add(item);
}

// The ribbon is a pixel wider than the line, and the shader fades that pixel out. u runs along it and v across.
void LineRenderer::buildRibbon(const View& view) {
    std::vector<ColoredVertex> vertices;
    std::vector<std::uint32_t> indices;
    const std::size_t last = positions.size() - 1;
    Vector3 side = view.right();
    for (std::size_t index = 0; index <= last; ++index) {
        const Vector3 point = positions[index];
        const Vector3 along = positions[std::min(index + 1, last)] - positions[index == 0 ? 0 : index - 1];
        const Vector3 sight = view.isOrthographic() ? view.forward() : point - view.position;
        // Points that coincide, or that line up with the eye, keep the direction of the one before.
        if (const Vector3 across = normalized(glm::cross(normalized(along), sight)); across != Vector3()) side = across;

        const float pixel = view.pixelSizeAt(point);
        const Vector3 reach = side * (std::max(width, minimumPixels * pixel) + pixel) * 0.5f;
        const float u = float(index) / float(last);
        vertices.push_back({point - reach, {u, 0}, color});
        vertices.push_back({point + reach, {u, 1}, color});
        if (index == last) continue;
        for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(std::uint32_t(index) * 2 + corner);
    }
    _ribbon.setTriangles(vertices, indices);
}

} // namespace tidelark
