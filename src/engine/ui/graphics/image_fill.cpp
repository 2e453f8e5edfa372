#include "engine/ui/graphics/image_fill.h"

#include "engine/math/scalar.h"

namespace tidelark {
namespace {

/// Convex. Each cut adds one corner at most, and a quad is cut twice at most.
struct Polygon {
    std::array<UiVertex, 8> corners;
    int count = 0;

    explicit Polygon(const UiQuad& quad) : count(4) { std::ranges::copy(quad, corners.begin()); }

    /// Keeps what lies on the side of `point` that `normal` points to.
    Polygon& keep(Vector2 point, Vector2 normal) {
        const Polygon whole = *this;
        count = 0;
        for (int index = 0; index < whole.count; ++index) {
            const UiVertex &from = whole.corners[index], &to = whole.corners[(index + 1) % whole.count];
            const float fromSide = glm::dot(Vector2(from.position) - point, normal);
            const float toSide = glm::dot(Vector2(to.position) - point, normal);
            if (fromSide >= 0) corners.at(count++) = from;
            if (fromSide * toSide >= 0) continue;
            const float t = fromSide / (fromSide - toSide);
            corners.at(count++) = {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), from.color};
        }
        return *this;
    }

    void addTo(UiMesh& mesh) const {
        if (count < 3) return;
        const std::uint32_t first = mesh.addVertex(corners[0]);
        mesh.addVertex(corners[1]);
        for (int index = 2; index < count; ++index)
            mesh.addTriangle(first, first + index - 1, mesh.addVertex(corners[index]));
    }
};

/// The direction in which a clock hand at that angle is moving.
Vector2 clockwiseAt(float degrees) {
    return {std::cos(toRadians(degrees)), -std::sin(toRadians(degrees))};
}

} // namespace

void ImageFill::add(UiMesh& mesh, const UiQuad& quad) const {
    if (amount >= 1) return mesh.addQuad(quad);
    switch (from) {
    case FillFrom::Left: return Polygon(quad).keep(area.pointAt({amount, 0}), {-1, 0}).addTo(mesh);
    case FillFrom::Right: return Polygon(quad).keep(area.pointAt({1 - amount, 0}), {1, 0}).addTo(mesh);
    case FillFrom::Bottom: return Polygon(quad).keep(area.pointAt({0, amount}), {0, -1}).addTo(mesh);
    case FillFrom::Top: return Polygon(quad).keep(area.pointAt({0, 1 - amount}), {0, 1}).addTo(mesh);
    case FillFrom::Clockwise:
    case FillFrom::CounterClockwise: break;
    }
    // In two halves, since a wedge of more than half a turn is not convex.
    const float half = amount * 180;
    const float start = from == FillFrom::Clockwise ? startAngle : startAngle - 2 * half;
    for (const float angle : {start, start + half})
        Polygon(quad)
            .keep(area.center(), clockwiseAt(angle))
            .keep(area.center(), -clockwiseAt(angle + half))
            .addTo(mesh);
}

} // namespace tidelark
