/*
 * Turns a list of parts into one mesh. solidOf builds a part's shape around the origin; sculpt
 * then turns, places, tints and repeats it and adds it to the whole. Turning comes before placing,
 * so that a part spins about its own origin and not the sculpture's.
 */
#include "tools/art/kit/sculpture.h"

#include "tools/art/kit/recipe.h"

namespace tidelark::art {
namespace {

Mesh box(Vector3 size) {
    return roundedBox(size, std::min({size.x, size.y, size.z}) * 0.02f);
}

Mesh roof(Vector3 size) {
    Mesh mesh = box(size);
    // The factor for z is 1 at the bottom, where y is -size.y / 2, and 0 at the top, which closes
    // the box to a ridge.
    return mesh.each([&](Vertex& vertex) { vertex.position.z *= 0.5f - vertex.position.y / size.y; }).facet();
}

Mesh arch(Vector3 size, float opening) {
    // The crown stands at 0.86 of the height: with size.y 10 and opening 4 the radius is 2, the
    // curve springs from 6.6 and peaks at 8.6.
    const float radius = opening / 2, spring = size.y * 0.86f - radius;
    return surface(20, 1,
                   [&](float u, float v) {
                       const float x = std::sin((u - 0.5f) * pi) * radius;
                       const float underside = spring + std::sqrt(std::max(square(radius) - square(x), 0.f));
                       return Vertex{{x, mix(underside, size.y, v), -size.z / 2}};
                   })
        .flip()
        .add(box({(size.x - opening) / 2, size.y, size.z})
                 .move({(size.x + opening) / 4, size.y / 2, 0})
                 .addMirrorImage());
}

Mesh limb(const std::vector<Vector4>& points) {
    return tube(
        10, 4 * static_cast<int>(points.size()), [&](float t) { return Vector3(through(points, t)); },
        [&](float t) { return std::max(through(points, t).w, 0.f); });
}

Mesh turned(const std::vector<Vector2>& outline) {
    // Band by band, so that the corners of the outline stay sharp.
    Mesh mesh;
    for (size_t i = 1; i < outline.size(); ++i) mesh.add(lathe(16, {outline[i - 1], outline[i]}));
    return mesh.each([](Vertex& vertex) { vertex.uv = {}; }).rotate(turn(-90, xAxis));
}

Mesh sheet(const std::vector<Vector2>& outline) {
    Mesh mesh;
    for (const Vector2& corner : outline) mesh.vertices.push_back({Vector3(corner, 0)});
    // A fan from corner 0, which is why the outline must be convex: five corners give 0-1-2, 0-2-3
    // and 0-3-4.
    for (uint32_t i = 2; i < outline.size(); ++i) mesh.indices.insert(mesh.indices.end(), {0, i - 1, i});
    return mesh.computeNormals().addBackFaces();
}

Mesh solidOf(const SculpturePart& part) {
    switch (part.shape) {
    case Shape::Box: return part.rounding > 0 ? roundedBox(part.size, part.rounding) : box(part.size);
    case Shape::Ball: return ellipsoid(part.size / 2.f, 14);
    case Shape::Roof: return roof(part.size);
    case Shape::Ring: return ring(part.size.x / 2, part.size.y / 2, 20).scale({1, 1, part.size.z / part.size.y});
    case Shape::Arch: return arch(part.size, part.rounding);
    case Shape::Limb: return limb(part.points).scale(part.size);
    case Shape::Turned: return turned(part.outline).scale(part.size);
    case Shape::Sheet: return sheet(part.outline).scale(part.size);
    }
    return {};
}

} // namespace

void read(const Yaml& yaml, Shape& shape) {
    // The names carry no values, so they must stay in the order of the enumerators.
    readChoice(yaml, shape, {"Box", "Ball", "Roof", "Ring", "Arch", "Limb", "Turned", "Sheet"});
}

RECIPE(SculpturePart, shape, at, size, turn, color, rounding, points, outline, mirrored, copies, step)

Mesh sculpt(const Sculpture& sculpture) {
    Mesh whole;
    for (const SculpturePart& part : sculpture) {
        Mesh solid = solidOf(part);
        solid.rotate(turn(part.turn.z, zAxis) * turn(part.turn.y, yAxis) * turn(part.turn.x, xAxis));
        solid.move(part.at).tint(Rgb(part.color), part.color.a);
        // solid itself moves on by step, so with at.x 2, step.x 1 and three copies they stand at
        // 2, 3 and 4. Mirroring works on a copy, or the next round would double the image again.
        for (int copy = 0; copy < part.copies; ++copy, solid.move(part.step))
            whole.add(part.mirrored ? Mesh(solid).addMirrorImage() : solid);
    }
    return whole;
}

} // namespace tidelark::art
