/*
 * Builds a place's meshes and its underwater backdrop around two fixed eyes, the angler's and the
 * diver's. Above the water, the props are placed, lit and hazed once, then copied and flattened
 * into reflections before they are trimmed for the angler. Under it, one height function carries
 * both the bed and what grows on it, and one palette colours both the bed's fog and the painted
 * backdrop, so that the bed melts into the water behind it.
 */
#include "tools/art/scenery/place_models.h"

#include "tools/art/scenery/growth.h"
#include "tools/art/scenery/view.h"

namespace tidelark::art {
namespace {

constexpr float waterRadius = 900;
/// Where every location's underwater reference camera stands.
constexpr Vector3 diverEye{0, -3, 0};
// Before noise and the side banks are added, the bed lies 1.9 m below `diverEye`.
constexpr float bedDepth = -4.9f;

/// The camera stays near one spot, so the far sides of things are never seen. A software renderer pays per triangle.
Mesh& keepVisibleFrom(Vector3 eye, Mesh& mesh) {
    // The limit of -0.2 keeps triangles turned up to about 11.5 degrees past edge-on. A zero
    // `facing` has no direction to test, so its triangle is dropped.
    return mesh.keepTriangles([&](Vector3 centre, Vector3 facing) {
        return facing != Vector3() && glm::dot(facing, glm::normalize(eye - centre)) > -0.2f;
    });
}

Mesh waterSheet() {
    return surface(24, 5,
                   [](float u, float v) {
                       // The power crowds the rings near the angler: v = 0.2 lies 3.2 m out, v =
                       // 0.6 about 151 m.
                       const Vector2 ground = groundAt(u * tau, waterRadius * std::pow(v, 3.5f));
                       return Vertex{{ground.x, 0, ground.y}};
                   })
        .flip();
}

/// Each panel is only as tall as the land on it, which spares the renderer most of the clear pixels.
Mesh landRing(const Image& land) {
    constexpr int panels = 96;
    Mesh ring;
    for (int panel = 0; panel < panels; ++panel) {
        const auto bearingAt = [&](float u) { return ((static_cast<float>(panel) + u) / panels - 0.5f) * pi; };
        const auto columnAt = [&](float u) {
            return static_cast<int>(LandView::uOf(bearingAt(u)) * (land.size().x - 1));
        };
        // A panel without any land keeps the bottom row as its top, and so becomes a thin strip at
        // the waterline.
        int top = land.height() - 1;
        for (int x = columnAt(0); x <= columnAt(1); ++x)
            for (int y = 0; y < top; ++y)
                if (land.at(x, y).a > 0) top = y;
        const float topV = share(std::max(top - 3, 0), land.height());
        ring.add(surface(1, 1, [&](float u, float v) {
            const Vector2 ground = groundAt(bearingAt(u), LandView::radius),
                          uv(LandView::uOf(bearingAt(u)), mix(topV, 1.f, v));
            // Undoes `LandView::vOf`. At v = 1 the lowest slope times the radius is exactly
            // -eyeHeight, which puts the ring's foot at y = 0.
            const float slope = mix(LandView::highestSlope, LandView::lowestSlope, uv.y);
            return Vertex{{ground.x, eyeHeight + slope * LandView::radius, ground.y}, uv};
        }));
    }
    return ring.add(Mesh(ring).scale({1, 1, -1}));
}

Mesh surfaceProps(const PlaceRecipe& recipe) {
    Mesh props;
    int seed = recipe.seed;
    for (const Scatter& scatter : recipe.scatter) props.add(strew(scatter, ++seed, [](Vector2) { return 0.f; }));
    for (const Landmark& prop : recipe.props) {
        const Vector2 ground = groundAt(prop.at);
        Mesh mesh = sculpt(prop.parts).each([](Vertex& vertex) { vertex.uv = {}; });
        props.add(mesh.scale(Vector3(prop.scale)).rotate(turn(prop.facing, yAxis)).move({ground.x, 0, ground.y}));
    }
    const LightRecipe& light = recipe.light;
    // Raises the light and pulls it towards the angler, who looks along +z, so that the sides he
    // sees are not left in shade.
    const Vector3 toLight = glm::normalize(light.from + Vector3(0, 0.3f, -0.45f));
    return props.each([&](Vertex& vertex) {
        const Rgb lit = mix(light.shade, light.sun * 1.08f, ramp(-0.35f, 0.8f, glm::dot(vertex.normal, toLight)));
        vertex.color = Rgba(mix(Rgb(vertex.color) * lit, light.haze, glm::length(vertex.position) / 420), 1);
        // Flattens whatever is under water to -0.02. `modelSurface` then drops triangles centred
        // at or below -0.019, so change the two numbers together.
        vertex.position.y = std::max(vertex.position.y, -0.02f);
    });
}

/// The mirror images of the props, as the angler sees them, laid flat on the water.
Mesh reflectionsOf(const Mesh& props, Rgb water) {
    Mesh images = props;
    images.keepTriangles([](Vector3 centre, Vector3) { return centre.y > 0.05f; });
    // A reflection shows what an eye as far below the water as the angler's is above it would see.
    keepVisibleFrom(-yAxis * eyeHeight, images).flip();
    return images.each([&](Vertex& vertex) {
        // The sight line to a mirrored point crosses the water at this share of the way. With the
        // eye at 2.4 m, the image of a point 2.4 m high lies halfway to the prop.
        const float height = std::max(vertex.position.y, 0.f), reach = eyeHeight / (eyeHeight + height);
        vertex.position = Vector3(vertex.position.x * reach, 0.012f, vertex.position.z * reach);
        vertex.color = Rgba(mix(Rgb(vertex.color), water, 0.4f) * 0.7f, 0.55f * ramp(2.2f, -0.4f, height));
        vertex.uv.x = 0.09f * ramp(0, 0.7f, height);
    });
}

// A lane 1.5 m to each side of the middle stays low; from there the bed rises, by 0.9 m at 8 m
// out.
float bedHeight(Vector2 point, int seed) {
    return bedDepth + 0.55f * layeredNoise(point / 4.5f, 3, seed) + 0.9f * ramp(1.5f, 8, std::abs(point.x));
}

// `rise` is the sine of the elevation. The palette's ends are reached at -0.65 and 0.65.
Rgb murk(const DepthsRecipe& depths, float rise) {
    return through(depths.colors, 0.5f + rise / 1.3f);
}

} // namespace

Model modelSurface(const PlaceRecipe& recipe, const PaintedLand& land) {
    Mesh props = surfaceProps(recipe);
    props.keepTriangles([](Vector3 centre, Vector3) { return centre.y > -0.019f; });
    Model model;
    model.addMesh("water", waterSheet(), "water");
    model.addMesh("land", landRing(land.image), "land");

    // Must come before the next line, which trims `props` in place and would remove undersides
    // that the reflections need.
    model.addMesh("reflections", reflectionsOf(props, through(recipe.water.colors, 0.5f)), "scenery_reflection");
    model.addMesh("props", keepVisibleFrom(yAxis * eyeHeight, props), "scenery");
    return model;
}

Model modelDepths(const PlaceRecipe& recipe) {
    const DepthsRecipe& depths = recipe.depths;
    const auto floorAt = [&](Vector2 point) { return bedHeight(point, recipe.seed); };
    Mesh bed;
    int seed = recipe.seed;
    for (const Scatter& scatter : depths.scatter) bed.add(strew(scatter, ++seed, floorAt));
    bed.add(surface(44, 26, [&](float u, float v) {
        // The bearing runs from pi to -pi, and the cubic term packs the columns about three times
        // as densely straight ahead. The rim lies at twice the visibility, where clarity has
        // fallen below 2 %.
        const Vector2 point =
            groundAt(std::pow(1 - 2 * u, 3.f) * 2.2f + (1 - 2 * u) * (pi - 2.2f), 2 * depths.visibility * v * v);
        return Vertex{
            {point.x, floorAt(point), point.y}, {}, Rgba(through(depths.bed, 0.5f + layeredNoise(point, 2)), 1)};
    }));
    bed.each([&](Vertex& vertex) {
        const Vector3 sight = vertex.position - diverEye;
        const float clarity = std::exp(-square(glm::length(sight) / depths.visibility));
        const Rgb light =
            mix(murk(depths, 0.2f) * 0.45f + 0.48f, murk(depths, 0.6f) * 0.4f + 0.64f, ramp(-0.3f, 1, vertex.normal.y));
        vertex.color = Rgba(mix(murk(depths, glm::normalize(sight).y), Rgb(vertex.color) * light, clarity * 0.85f),
                            clarity * ramp(-0.2f, 0.9f, vertex.normal.y));
    });
    Model model;
    model.addMesh("bed", keepVisibleFrom(diverEye, bed), "water_bed");
    return model;
}

Image paintDepths(const PlaceRecipe& recipe) {
    Image image(1024, 1024);
    image.paint([&](Vector2 uv) {
        const float rise = 1 - 2 * uv.y, bearing = DomeView::bearingAt(uv.x);
        Rgb color = murk(recipe.depths, rise);
        // Two ridges, low ahead and higher to the sides, each darken the water by up to 11 %. The
        // test on `rise` spares the noise where no ridge reaches.
        for (int layer = 0; layer < 2 && std::abs(rise) < 0.3f; ++layer) {
            const float outline = layeredNoise({bearing * 6, 0.5f}, 4, recipe.seed + layer) * 0.09f;
            const float crest = outline + 0.16f * ramp(0, 0.5f, std::abs(bearing)) - 0.05f * static_cast<float>(layer);
            color *= 1 - 0.11f * ramp(0.006f, -0.006f, rise - crest) * ramp(-0.13f, 0.03f, rise);
        }
        return Rgba(color, 1);
    });
    return image;
}

} // namespace tidelark::art
