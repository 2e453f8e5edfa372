/*
 * Shapes a fish from its recipe in hundredths of the body length, binds it to the rig's joints and
 * scales it to metres at the end. FishModeller takes outlines from FishBody and texture places
 * from FishAtlas, and lays its parts out as sheets or tubes over u and v. modelFish() hands the
 * rig the same shoulder() that roots the pectoral fins, so that fin and joint agree.
 * photographFish() poses a finished model, which must hold the idle clip, and renders it with the
 * skin.
 */
#include "tools/art/fish/fish_model.h"

#include "tools/art/fish/fish_atlas.h"
#include "tools/art/fish/fish_body.h"
#include "tools/art/fish/fish_rig.h"
#include "tools/art/kit/studio.h"

namespace tidelark::art {
namespace {

constexpr float shoulderDown = 68;

/// In the fish's midplane: straight back at 0 degrees, straight up at 90.
Vector3 backwards(float degrees) {
    return {0, std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))};
}

class FishModeller {
public:
    explicit FishModeller(const FishRecipe& recipe) : _recipe(recipe), _body(recipe), _atlas(recipe) {}

    Vector3 shoulder() const { return _body.point(_recipe.pectoral.along, FishBody::aroundOf(shoulderDown)); }

    /// Solid parts come first and fins last, because fins are translucent and drawn in this order.
    Mesh build() const {
        Mesh mesh = flank().addMirrorImage().computeNormals();
        mesh.add(eye().addMirrorImage());
        for (const BarbelRecipe& recipe : _recipe.barbels) mesh.add(barbel(recipe).addMirrorImage());
        if (_recipe.bill > 0) mesh.add(bill());
        for (int i = 0; i < _recipe.finlets; ++i) mesh.add(finlet(i, 1)).add(finlet(i, -1));
        for (size_t i = 0; i < _recipe.dorsalFins.size(); ++i)
            mesh.add(medianFin(_recipe.dorsalFins[i], _atlas.dorsalFins[i], 1));
        for (size_t i = 0; i < _recipe.analFins.size(); ++i)
            mesh.add(medianFin(_recipe.analFins[i], _atlas.analFins[i], -1));
        mesh.add(tail());
        if (_recipe.pelvic.length > 0) mesh.add(pelvicFin().addMirrorImage());
        // Positions are still in recipe units here, so -z is the distance that bindingAt()
        // expects; in metres nearly everything would follow the head. The pectoral fins join after
        // this pass, which would overwrite their own binding.
        mesh.each([](Vertex& vertex) { vertex.binding = FishRig::bindingAt(-vertex.position.z); });
        return mesh.add(pectoralFin().bindTo(FishRig::rightFin))
            .add(pectoralFin().scale({-1, 1, 1}).bindTo(FishRig::leftFin));
    }

private:
    Mesh flank() const {
        return surface(14, 54, [&](float u, float v) {
            // Rings crowd at both ends, where the outline turns quickly.
            const float along = mix(v, ramp(0, 1, v), 0.9f);
            // Covers one side, from the back at u = 0 to the belly at 1. FlankPainter turns the
            // same pair back into a point of the body, so the two mappings must change together.
            return Vertex{_body.point(along * FishBody::end, u * pi), FishAtlas::body.at(along, u)};
        });
    }

    Mesh eye() const {
        const EyeRecipe& eye = _recipe.eye;
        const float around = FishBody::aroundOf(eye.down);
        const Vector3 outwards = glm::normalize(_body.normal(eye.along, around) + xAxis * 0.25f);
        const Vector3 up = glm::normalize(glm::cross(zAxis, outwards)), forwards = glm::cross(outwards, up);
        return surface(18, 6, [&](float u, float v) {
            // Starts at about 112 degrees, past the dome's equator, so that the rim is tucked
            // about 0.13 radii under the skin point while the top stands 0.44 radii out.
            const float slope = (1 - v) * pi * 0.62f;
            const Vector2 disc = Vector2(std::sin(u * tau), std::cos(u * tau)) * std::sin(slope);
            const Vector3 dome = forwards * disc.x + up * disc.y + outwards * (std::cos(slope) * 0.42f + 0.02f);
            // Up on the dome is towards 0 in the texture, and paintEye() counts on that for its
            // highlight.
            return Vertex{_body.point(eye.along, around) + dome * eye.radius,
                          FishAtlas::eye.at(0.5f + disc.x / 2, 0.5f - disc.y / 2)};
        });
    }

    Rgb colorAt(float down) const { return through(_recipe.colors, down / 100); }

    Mesh barbel(const BarbelRecipe& barbel) const {
        const Vector3 root = _body.point(barbel.along, FishBody::aroundOf(barbel.down)) * Vector3(0.9f, 1, 1);
        const float lift = barbel.down < 60 ? 0.3f : -0.25f;
        const std::vector<Vector3> course{
            {}, {0.2f, lift * 0.4f - 0.1f, 0.08f}, {0.34f, lift * 0.5f - 0.36f, -0.1f}, {0.4f, lift - 0.62f, -0.48f}};
        const auto path = [&](float t) { return root + through(course, t) * barbel.length; };
        const auto radius = [&](float t) { return (0.3f + barbel.length * 0.009f) * (1 - 0.8f * t); };
        return tube(5, 12, path, radius).mapTo(FishAtlas::plain).tint(colorAt(barbel.down * 0.8f));
    }

    Mesh bill() const {
        const float root = _body.section(3).halfHeight;
        // Starts 4 units behind the nose, so that the head covers the thick end.
        const auto path = [&](float t) { return Vector3(0, 0.45f, mix(-4.f, _recipe.bill, t)); };
        const auto radius = [&](float t) { return root * 0.9f * mix(1 - t, square(square(1 - t)), 0.35f) + 0.15f; };
        return tube(8, 10, path, radius).mapTo(FishAtlas::plain).each([&](Vertex& vertex) {
            vertex.color = Rgba(mix(colorAt(60), colorAt(28), ramp(-0.9f, 0.1f, vertex.normal.y)), 1);
        });
    }

    /// A point just under the skin of the back (side 1) or the belly (side -1).
    Vector3 ridge(float along, float side) const {
        const FishBody::Section slice = _body.section(along);
        return {0, slice.centre + side * (slice.halfHeight - 0.5f), -along};
    }

    static Mesh fan(const FinPatch& fin, int columns, const std::function<Vector3(float u, float v)>& pointAt) {
        return surface(columns, 5, [&](float u, float v) { return Vertex{pointAt(u, v), fin.patch.at(u, v)}; })
            .addBackFaces();
    }

    Mesh medianFin(const FinRecipe& fin, const FinPatch& patch, float side) const {
        return fan(patch, std::max(patch.rayCount, 12), [&](float u, float v) {
            // Squaring u leaves most of the change in lean to the rear: with the default 28 and 62
            // the middle ray leans 36.5 degrees. The v term bends the tips back by another 12.
            const float lean = mix(fin.lean.x, fin.lean.y, u * u) + 12 * v * v;
            // The added 0.5 makes up for ridge() starting that far under the skin.
            const Vector3 ray = backwards(side * (90 - lean)) * (through(fin.rays, u) + 0.5f);
            const float ripple = 0.035f * glm::length(ray) * v * std::sin(u * 7);
            return ridge(mix(fin.along.x, fin.along.y, u), side) + ray * v + xAxis * ripple;
        });
    }

    Mesh finlet(int index, float side) const {
        const float along = mix(76.f, 96.f, share(index, _recipe.finlets));
        const Rgb color = _recipe.analFins.front().color.value_or(_recipe.finColor);
        const auto vertexAt = [&](float u, float v) {
            // At v = 1 the u drops out, so the sheet closes to a point and the finlet is a
            // triangle.
            return Vertex{mix(ridge(along + 2.2f * u, side), ridge(along + 3.2f, side) + yAxis * side * 2.6f, v)};
        };
        return surface(1, 1, vertexAt).addBackFaces().mapTo(FishAtlas::plain).tint(color);
    }

    Mesh tail() const {
        const TailRecipe& tail = _recipe.tail;
        const FishBody::Section root = _body.section(97);
        return fan(_atlas.tail, 28, [&](float u, float v) {
            const float side = 1 - 2 * u, outer = std::abs(side);
            // A fork of 0.35 leaves the middle ray about 0.66 of its length and the outer rays all
            // of it. A negative fork shortens the outer rays instead, by a fifth at -0.2.
            const float notch = tail.fork > 0 ? 1 - tail.fork * (1 - std::pow(square(outer) + 0.01f, 0.75f))
                                              : 1 + tail.fork * square(outer);
            const float lobes = mix(tail.lowerLobe, 1.f, ramp(-0.4f, 0.6f, side)) * (1 - 0.07f * ramp(0.86f, 1, outer));
            // The 3 makes up for a base at 97 instead of 100. The angle shrinks from 1.12 to 0.96
            // of the spread on the way out, which curves the outer rays back towards the middle.
            const Vector3 ray = backwards(side * tail.spread * (1.12f - 0.16f * v)) * (tail.length + 3) * notch * lobes;
            const Vector3 base(0, root.centre + side * root.halfHeight * 0.94f, -97);
            return base + ray * v + xAxis * (0.9f * v * v * std::sin(side * 4));
        });
    }

    Mesh pairedFin(const PairedFinRecipe& fin, const FinPatch& patch, Vector3 root, float droop, float flare) const {
        static const std::vector<float> outline{0.93f, 1, 0.88f, 0.7f, 0.46f};
        return fan(patch, 10, [&](float u, float v) {
            // At the base the first ray points `droop` degrees below straight back and the last
            // one `spread` degrees lower still: 8 and 50 for a pectoral fin of the default spread.
            // Angle and flare both ease off towards the tip.
            const Vector3 ray = backwards(-droop - fin.spread * (u - 0.18f * v)) + xAxis * flare * (1.2f - 0.3f * v);
            const Vector3 base = root + Vector3(0, 0.5f - u, -0.4f * u) * fin.length * 0.13f;
            return base + ray * fin.length * through(outline, u) * v;
        });
    }

    Mesh pectoralFin() const { return pairedFin(_recipe.pectoral, _atlas.pectoral, shoulder(), 8, 0.42f); }

    Mesh pelvicFin() const {
        const Vector3 root = _body.point(_recipe.pelvic.along, FishBody::aroundOf(96));
        return pairedFin(_recipe.pelvic, _atlas.pelvic, root, 20, 0.28f);
    }

    const FishRecipe& _recipe;
    FishBody _body;
    FishAtlas _atlas;
};

} // namespace

Model modelFish(const FishRecipe& recipe) {
    const FishModeller modeller(recipe);
    const float metresPerUnit = recipe.length / 100;
    Model model = FishRig::build(recipe, modeller.shoulder() * metresPerUnit);
    model.addSkinnedMesh("body", modeller.build().scale(Vector3(metresPerUnit)), "fish");
    // Halfway between the tip of the bill and the end of the tail: -61 without a bill and with a
    // tail of 22, which is 0.244 m behind the mouth of a 0.4 m fish.
    const float middle = (recipe.bill - 100 - recipe.tail.length) / 2;
    model.addMarker("camera_look_target", std::nullopt, zAxis * middle * metresPerUnit);
    return model;
}

Image photographFish(const FishRecipe& recipe, const Model& model, const Image& skin) {
    const auto idle = std::ranges::find(model.clips, "idle", &ModelClip::name);
    Mesh mesh = model.posed(*idle, 0.2f);
    // Seen from the side a supple fish would be a straight stick, so it is given a wave that shows.
    const float wave = 0.045f * recipe.length * std::max(recipe.suppleness - 1, 0.f);
    // Adds nothing at a suppleness of 1 or less. Dividing by the length gives small and large fish
    // the same curve.
    mesh.each([&](Vertex& vertex) { vertex.position.y += wave * std::sin(vertex.position.z / recipe.length * 8 - 1); });
    // The rightmost turn acts first: it brings the nose from +z round to the right, and the 11
    // degrees about z lift it last.
    mesh.rotate(turn(11, zAxis) * turn(-9, xAxis) * turn(98, yAxis));
    return photograph(mesh, {.size = {512, 320}, .finish = Finish::Wet, .texture = &skin});
}

} // namespace tidelark::art
