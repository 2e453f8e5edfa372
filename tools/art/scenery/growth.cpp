/*
 * Builds one mesh for a patch of scattered things. strew picks a place, size and colour for each,
 * thingOf calls the builder for its kind, and the result is scaled and set on the floor. Builders
 * work around the origin with y up and leave a colour and a sway in the vertices. One Dice serves
 * the whole patch, so an extra roll in a builder changes everything strewn after it.
 */
#include "tools/art/scenery/growth.h"

#include "tools/art/scenery/view.h"

namespace tidelark::art {
namespace {

Mesh& still(Mesh& mesh) {
    // A vertex's u is read as sway, so the texture coordinates of the solids must be cleared on
    // things that stand firm.
    return mesh.each([](Vertex& vertex) { vertex.uv = {}; });
}

Mesh rock(Rgb color, Dice& dice) {
    Mesh mesh = ellipsoid(Vector3(1), 10).rotate(turn(90, xAxis));
    // Chipped by a few random planes, which leaves broad faces with hard edges.
    for (int cut = 0; cut < 16; ++cut) {
        const Vector2 disc = dice.inDisc();
        const Vector3 facing = glm::normalize(Vector3(disc.x, dice.roll(-0.1f, 0.7f), disc.y));
        const float depth = dice.roll(0.6f, 0.85f);
        // Vertices beyond the plane are pushed back onto it: one at 0.9 along facing with a depth
        // of 0.7 moves back by 0.2.
        mesh.each([&](Vertex& v) { v.position -= facing * std::max(glm::dot(v.position, facing) - depth, 0.f); });
    }
    // facet comes after the cuts and the scaling, so that the normals fit the final faces.
    mesh.scale({dice.roll(0.9f, 1.4f), dice.roll(0.6f, 0.95f), 1}).facet();
    return still(mesh).each(
        [&](Vertex& v) { v.color = Rgba(color * mix(0.55f, 1.f, ramp(0, 0.3f, v.position.y)), 1); });
}

/// A tapering ribbon of height about 1 that leans towards +x.
Mesh blade(Rgb color, float halfWidth, float lean, float curl, float sway, int segments) {
    Mesh mesh = surface(1, segments, [&](float u, float v) {
        // The root closes the tip at v = 1, and the ramp narrows the foot to 0.55 of the width.
        const float width = halfWidth * std::sqrt(1 - v * v) * (0.55f + 0.45f * ramp(0, 0.4f, v));
        const float x = lean * v * v + curl * std::sin(v * 9) * v + (2 * u - 1) * width;
        const Rgb shade = mix(color * 0.55f, color * Rgb(1.25f, 1.18f, 0.95f), v) * mix(0.88f, 1.06f, u);
        // A leaning blade loses height, so that it doesn't grow longer: a lean of 0.4 puts the tip
        // at 0.88. Sway grows with the square of v, which keeps the foot still.
        return Vertex{{x, v - 0.3f * std::abs(lean) * v * v * v, 0}, {sway * v * v, 0}, Rgba(shade, 1)};
    });
    // Both sides get an upward normal and so the same light. This must follow addBackFaces, which
    // would otherwise add differing normals.
    return mesh.addBackFaces().each([](Vertex& vertex) { vertex.normal = yAxis; });
}

Mesh reeds(Rgb color, Dice& dice) {
    Mesh clump;
    for (int i = 0; i < 5; ++i)
        clump.add(blade(color, 0.024f, dice.roll(-0.4f, 0.4f), 0, 0.05f, 4).scale(Vector3(dice.roll(0.55f, 1))));
    if (dice.roll() < 0.55f) return clump;
    Mesh head = ellipsoid({0.024f, 0.024f, 0.1f}, 6).rotate(turn(90, xAxis)).move(yAxis).tint(rgb(0x7A4A26));
    // The head moves as one piece, close to the stalk, whose sway at that height is about 0.035.
    head.each([](Vertex& vertex) { vertex.uv = {0.04f, 0}; });
    return clump.add(blade(color, 0.01f, 0, 0, 0.05f, 2).scale(Vector3(1.2f))).add(head);
}

Mesh blossom() {
    Mesh flower = ellipsoid(Vector3(0.12f), 6).move(yAxis * 0.14f).tint(rgb(0xFFD23F));
    for (int i = 0; i < 14; ++i) {
        // Odd petals rise by 22 degrees and even ones by 50, which makes two rings of seven. The
        // shift along z comes first, so that they hinge at the flower's centre.
        Mesh petal = ellipsoid({0.13f, 0.03f, 0.26f}, 5).move(zAxis * 0.28f).rotate(turn(i % 2 ? -22 : -50, xAxis));
        petal.each([](Vertex& v) {
            v.color = Rgba(mix(Rgb(1.1f), rgb(0xFF9CC4), ramp(0.2f, 0.6f, glm::length(v.position))), 1);
        });
        flower.add(petal.rotate(turn(share(i, 14) * 360, yAxis)));
    }
    return still(flower);
}

Mesh lily(Rgb color, Dice& dice) {
    Mesh pad = surface(16, 2, [&](float u, float v) {
        // The angle leaves out 0.2 radians on either side, which cuts a notch of about 23 degrees
        // into the pad.
        const Vector2 rim = groundAt(mix(0.2f, tau - 0.2f, 1 - u), v * (1 + 0.035f * std::sin(u * 31)));
        const float vein = 0.94f + 0.06f * std::cos(u * 8 * tau);
        return Vertex{{rim.x, 0.1f, rim.y}, {}, Rgba(color * mix(0.82f, 1.14f, v * v) * vein, 1)};
    });
    pad.move(yAxis * dice.roll(0, 0.05f)).rotate(turn(dice.roll(0, 360), yAxis));
    return dice.roll() < 0.16f ? pad.add(blossom().scale(Vector3(1.25f)).move(yAxis * 0.14f)) : pad;
}

Mesh leaf(Rgb color, Dice& dice) {
    return surface(2, 5,
                   [&](float u, float v) {
                       // The factor 0.999 keeps the sine from falling below zero at the tip, where
                       // the width would turn inside out.
                       const float width = 0.62f * std::sin(std::pow(v, 0.75f) * pi * 0.999f);
                       const Vector3 point((1 - 2 * u) * width, 0.3f + 0.25f * std::abs(2 * u - 1) * width, 2 * v - 1);
                       // The midrib is darker. The exact comparison relies on two columns, which
                       // put a vertex at u = 0.5.
                       return Vertex{point, {0.03f, 0}, Rgba(color * (u == 0.5f ? 0.8f : 1.1f), 1)};
                   })
        .rotate(turn(dice.roll(0, 360), yAxis));
}

Mesh weed(Rgb color, Dice& dice) {
    Mesh tuft;
    for (int i = 0; i < 4; ++i) {
        const Rgb shade = color * dice.roll(0.85f, 1.15f);
        tuft.add(blade(shade, 0.032f, dice.roll(-0.3f, 0.3f), dice.roll(-0.04f, 0.04f), 0.13f, 9)
                     .scale(Vector3(dice.roll(0.5f, 1)))
                     .move(zAxis * 0.02f * static_cast<float>(i)));
    }
    return tuft;
}

void branch(Mesh& coral, Vector3 from, Vector3 direction, float length, int forks, Dice& dice) {
    const Vector3 to = from + direction * length;
    // Narrows to three quarters along the branch; the last twigs end in a point of sorts, at a
    // fifth of that.
    const auto radius = [&](float t) { return length * 0.17f * (1 - 0.25f * t) * (forks == 0 && t == 1 ? 0.2f : 1); };
    coral.add(tube(4, forks > 0 ? 1 : 2, [&](float t) { return mix(from, to, t); }, radius));
    for (int side = -1; side <= 1 && forks > 0; side += 2) {
        const Vector3 aside(static_cast<float>(side) * dice.roll(0.4f, 0.8f), 0.25f, dice.roll(-0.4f, 0.4f));
        // Children start at 0.92 of the parent, inside its end, which hides the joint. Counting
        // forks down ends the recursion: 4 forks give 1 + 2 + 4 + 8 + 16 = 31 tubes.
        branch(coral, mix(from, to, 0.92f), glm::normalize(direction + aside), length * dice.roll(0.7f, 0.9f),
               forks - 1, dice);
    }
}

Mesh coral(Rgb color, Dice& dice) {
    Mesh mesh;
    branch(mesh, {}, yAxis, 0.34f, 4, dice);
    return still(mesh).each(
        [&](Vertex& v) { v.color = Rgba(mix(color * 0.7f, color * 0.8f + 0.35f, v.position.y), 1); });
}

Mesh thingOf(ScatterKind kind, Rgb color, Dice& dice) {
    switch (kind) {
    case ScatterKind::Rocks: return rock(color, dice);
    case ScatterKind::Reeds: return reeds(color, dice);
    case ScatterKind::Lilies: return lily(color, dice);
    case ScatterKind::Leaves: return leaf(color, dice);
    case ScatterKind::Weed: return weed(color, dice);
    case ScatterKind::Coral: return coral(color, dice);
    }
    return {};
}

} // namespace

Mesh strew(const Scatter& scatter, int seed, const std::function<float(Vector2)>& floorAt) {
    Dice dice(seed);
    Mesh patch;
    for (int i = 0; i < scatter.count; ++i) {
        // A sunflower spiral keeps them apart, with the largest in the middle.
        const float outwards = std::sqrt(share(i, scatter.count));
        const Vector2 place = groundAt(scatter.at) +
                              groundAt(2.4f * static_cast<float>(i) + dice.roll(0, 0.7f), outwards * scatter.radius);
        // Sizes run from sizes.y in the middle to sizes.x at the rim, with chance deciding 40 per
        // cent of the blend.
        const float size = mix(scatter.sizes.y, scatter.sizes.x, mix(outwards, dice.roll(), 0.4f));
        const Rgb color = through(scatter.colors, dice.roll());
        patch.add(thingOf(scatter.kind, color, dice).scale(Vector3(size)).move({place.x, floorAt(place), place.y}));
    }
    return patch;
}

} // namespace tidelark::art
