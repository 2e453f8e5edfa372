/*
 * Assembles a rod along z from lathed, tubed and wired parts, and points their texture coordinates
 * into `RodAtlas`, so that one mesh can wear the skin of any level. Small parts pass through
 * `made` and take one flat swatch, while the grip and pole are mapped to patches that carry a
 * pattern. `modelRod` merges handle, pole and reel over the skeleton from `RodRig`, and the
 * portrait poses a stouter build of the same model.
 */
#include "tools/art/tackle/rod_model.h"

#include "tools/art/tackle/rod_rig.h"
#include "tools/art/tackle/rod_skin.h"

namespace tidelark::art {
namespace {

using enum RodAtlas::Swatch;

// Puts every vertex on the middle of the swatch, so the whole part has one colour and polish.
Mesh made(RodAtlas::Swatch swatch, Mesh mesh) {
    return mesh.each([&](Vertex& vertex) { vertex.uv = RodAtlas::uvOf(swatch); });
}

/// A closed cylinder along z with chamfered ends.
Mesh drum(float radius, float from, float to) {
    // Bounded by the length too: a drum of radius 0.02 and length 0.01 gets 0.0022, so its two
    // chamfers cannot meet.
    const float chamfer = std::min(radius, to - from) * 0.22f;
    return lathe(14, {{0, from},
                      {radius - chamfer, from},
                      {radius, from + chamfer},
                      {radius, to - chamfer},
                      {radius - chamfer, to},
                      {0, to}});
}

float poleRadius(const RodBuild& build, float t) {
    return build.girth * mix(0.0105f, 0.0036f, t);
}

Mesh handle(const RodBuild& build) {
    const float end = -build.butt, front = RodRig::poleStart;
    Mesh mesh = lathe(
        14, {{0.017f, end}, {0.02f, end * 0.88f}, {0.0165f, end * 0.62f}, {0.019f, end * 0.32f}, {0.017f, -0.06f}});
    // `mapTo` covers both halves of the grip at once. The swatched parts must be added after it,
    // or it would overwrite their coordinates.
    mesh.add(lathe(14, {{0.017f, 0.06f}, {0.0195f, 0.085f}, {0.018f, 0.14f}, {0.0135f, front}})).mapTo(RodAtlas::grip);
    mesh.add(made(Rubber, drum(0.02f, end - 0.02f, end + 0.006f))).add(made(Reel, drum(0.0145f, -0.06f, 0.06f)));
    mesh.add(made(Metal, drum(0.0185f, -0.066f, -0.04f)
                             .add(drum(0.0185f, 0.04f, 0.066f))
                             .add(drum(0.014f, front - 0.004f, front + 0.012f))));
    mesh.add(made(
        Collars,
        drum(0.02f, -0.078f, -0.068f).add(drum(0.02f, 0.068f, 0.078f)).add(drum(0.021f, end + 0.008f, end + 0.02f))));
    // `end` is negative, so the larger factor comes first: a butt of 0.36 puts this drum from
    // -0.245 to -0.202.
    mesh.add(made(Crown, drum(0.0185f, front - 0.034f, front - 0.02f).add(drum(0.0205f, end * 0.68f, end * 0.56f))));
    mesh.add(made(Jewel, ellipsoid(Vector3(0.019f), 6).facet().move(zAxis * (end - 0.03f))));
    // Only the thickness scales; z stays in metres, to agree with the joints and the pole.
    return mesh.scale({build.girth, build.girth, 1});
}

Mesh poleWithGuides(const RodBuild& build) {
    const auto axisAt = [&](float t) { return zAxis * mix(RodRig::poleStart, build.length, t); };
    Mesh mesh =
        tube(8, 2 * RodRig::poleCount, axisAt, [&](float t) { return poleRadius(build, t); }).mapTo(RodAtlas::pole);
    for (int i = 0; i < build.guides; ++i) {
        const float t = RodAtlas::guidePlace(i, build.guides), radius = build.girth * mix(0.019f, 0.007f, t);
        // The eye hangs below the pole. At the tip its centre is one radius from the pole's
        // surface, so the ring touches it; near the grip it stands off by almost a radius more.
        const Vector3 eye = axisAt(t) - yAxis * (poleRadius(build, t) + radius * mix(1.9f, 1.f, t));
        Mesh guide = ring(radius, 0.0021f * build.girth, 10).rotate(turn(14, xAxis)).move(eye);
        guide.add(wire({axisAt(t) - zAxis * radius * 1.6f, eye + yAxis * radius}, 0.0018f * build.girth, 1));
        mesh.add(made(Metal, guide));
    }
    // Bound last and by resting z, so that each guide follows the stretch of pole it sits on.
    return mesh.each([&](Vertex& vertex) { vertex.binding = RodRig::bindingAt(build, vertex.position.z); });
}

Mesh reelBody() {
    Mesh mesh = made(Reel, ellipsoid({0.019f, 0.029f, 0.036f}, 14));
    // The stem ends 0.073 above the reel's centre. At a girth and reel size of 1 that centre is
    // 0.082 below the axis, so the stem ends inside the seat.
    const auto stem = [](float t) { return Vector3(0, 0.015f + 0.058f * t, -0.012f * std::sin(t * pi)); };
    mesh.add(made(Reel, tube(8, 6, stem, [](float t) { return 0.0065f + 0.02f * square(t - 0.55f); })));
    mesh.add(made(Metal, drum(0.013f, -0.021f, 0.021f).rotate(turn(90, yAxis)).add(drum(0.011f, -0.044f, -0.03f))));
    return mesh.add(made(Crown, ring(0.021f, 0.0026f).rotate(turn(90, yAxis)).move(xAxis * 0.0145f).addMirrorImage()));
}

Mesh rotor() {
    Mesh mesh = made(Reel, lathe(14, {{0.01f, 0.02f}, {0.024f, 0.03f}, {0.028f, 0.046f}}));
    mesh.add(made(Metal, drum(0.029f, 0.044f, 0.06f).add(drum(0.027f, 0.08f, 0.086f))));
    mesh.add(made(Line, drum(0.0235f, 0.058f, 0.082f))).add(made(Rubber, drum(0.013f, 0.085f, 0.096f)));
    mesh.add(made(Collars, drum(0.0298f, 0.0495f, 0.0545f)));
    mesh.add(made(Reel, ellipsoid({0.005f, 0.009f, 0.021f}, 8).move({0.032f, 0, 0.052f}).addMirrorImage()));
    const std::vector<Vector3> bail{{0.034f, 0, 0.068f},
                                    {0.027f, -0.028f, 0.08f},
                                    {0, -0.04f, 0.086f},
                                    {-0.027f, -0.028f, 0.08f},
                                    {-0.034f, 0, 0.068f}};
    return mesh.add(made(Metal, wire(bail, 0.0018f)));
}

// The arm starts on the x axis, about which the crank joint turns, so its root stays in the body
// while the knob circles.
Mesh crank() {
    Mesh mesh = made(
        Metal,
        wire({{-0.018f, 0, 0}, {-0.035f, -0.003f, -0.002f}, {-0.042f, -0.022f, -0.02f}, {-0.046f, -0.036f, -0.034f}},
             0.0036f));
    const Vector3 knob(-0.06f, -0.036f, -0.034f);
    mesh.add(made(Rubber, ellipsoid({0.016f, 0.0115f, 0.0115f}).move(knob)));
    return mesh.add(made(Jewel, ellipsoid(Vector3(0.008f), 6).facet().move(knob - xAxis * 0.012f)));
}

} // namespace

Model modelRod(const RodBuild& build, const std::string& material) {
    // Rotor and crank are bound before they are merged, since `bindTo` covers the whole mesh it is
    // called on.
    Mesh reel = reelBody().add(rotor().bindTo(RodRig::rotor)).add(crank().bindTo(RodRig::crank));
    // Scaled about its own centre first; after the move, the scale would stretch the offset as
    // well.
    reel.scale(Vector3(build.reelSize)).move(RodRig::reelCentre(build));
    Model model = RodRig::build(build);
    model.addSkinnedMesh("rod", handle(build).add(poleWithGuides(build)).add(reel), material);
    return model;
}

Mesh poseRodForPortrait(const RodBuild& build) {
    // The number of guides must stay the same, because the skin paints its wraps where that many
    // guides sit.
    const RodBuild stout{0.86f, 0.24f, 1.6f * build.girth, 1.75f * build.reelSize, build.guides};
    return modelRod(stout, "").posed(RodRig::portrait(), 0).rotate(turn(-14, xAxis) * turn(112, yAxis));
}

} // namespace tidelark::art
