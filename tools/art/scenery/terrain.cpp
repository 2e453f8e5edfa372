/*
 * Answers how high, how steep, how sunlit and what colour the land is at any point. Height is the
 * base of it all: the normal compares neighbouring heights, the shadow test compares heights along
 * the way to the light, and `shade` joins both with the ground's colour before haze covers it.
 * Nothing is cached, so every query evaluates the noise again.
 */
#include "tools/art/scenery/terrain.h"

#include "tools/art/scenery/view.h"

namespace tidelark::art {
namespace {

// Taken off every height, so open water lies at -1.5 and the shore runs where a landform reaches
// 1.5 m.
constexpr float waterDepth = 1.5f;

Vector2 groundOf(Vector3 point) {
    return {point.x, point.z};
}

} // namespace

// Keeps a reference to the recipe, which must outlive the terrain. `away` is the unit vector from
// the angler to the landform.
Terrain::Terrain(const PlaceRecipe& recipe) : _recipe(recipe) {
    for (const Landform& form : recipe.land) _masses.push_back({form, groundAt(form.at), groundAt({form.at.x, 1})});
}

float Terrain::heightOf(const Mass& mass, Vector2 point, int octaves) const {
    const Landform& form = mass.form;
    const Vector2 offset = point - mass.centre;
    const Vector2 local =
        Vector2(offset.x * mass.away.y - offset.y * mass.away.x, glm::dot(offset, mass.away)) / form.size;
    // Skips the noise beyond 1.22 radii. Ragged shores reach 1.2 radii for noise of up to 1, so
    // raise this limit along with the 0.2 below.
    if (glm::dot(local, local) > 1.5f) return 0;

    const Vector2 grain = point / std::min(form.size.x, form.size.y);
    const float ragged = layeredNoise(grain * 2.f, form.cliffs > 0 ? octaves : 3, _recipe.seed);
    const float inland = 1 - glm::length(local) + 0.2f * ragged;
    if (inland <= 0) return 0;

    const float hill = mix(std::sin(saturate(inland) * pi / 2), ramp(0, 1, inland), 0.55f);
    float shape = hill;
    if (form.crags > 0) {
        const float ridges = ridgedNoise(grain * 1.9f, octaves, _recipe.seed + 9);
        shape = mix(hill, inland * 0.62f + ramp(0, 0.55f, inland) * ridges * 0.52f, form.crags);
    }
    const float ledge = 0.2f + 0.08f * noise(grain * 5.f, 4);
    // Three steep steps and a gentle top, whose weights add up to 1. With `ledge` at 0.2, the
    // first two steps give 46 % of the height at 0.15 inland, and the third makes it 76 % at 0.24.
    const float plateau = 0.1f * ramp(0, 0.1f, inland) + 0.36f * ramp(0.08f, 0.15f, inland) +
                          0.3f * ramp(ledge - 0.04f, ledge + 0.04f, inland) + 0.24f * hill;
    return form.height * mix(shape, plateau, form.cliffs);
}

float Terrain::height(Vector2 point, int octaves) const {
    float highest = 0;
    // Landforms that overlap merge by the higher one and do not pile up.
    for (const Mass& mass : _masses)
        if (mass.form.height * 1.2f > highest) highest = std::max(highest, heightOf(mass, point, octaves));
    return highest - waterDepth;
}

// `here` must be the height at `point` in full detail, as the neighbours are. The step grows with
// distance, 2 m at 2 km, and would be zero at the origin.
Vector3 Terrain::normal(Vector2 point, float here) const {
    const float step = glm::length(point) * 0.001f;
    return glm::normalize(
        Vector3(here - height(point + Vector2(step, 0)), step, here - height(point + Vector2(0, step))));
}

float Terrain::sunlight(Vector3 point) const {
    float clearance = 1, reach = glm::length(point) * 0.008f;
    for (int step = 0; step < 5 && clearance > 0; ++step, reach *= 2.1f) {
        const Vector3 along = point + _recipe.light.from * reach;
        // Light is full where the ray clears the land by 5 % of its reach and gone where it runs
        // 15 % below. From 1 km away, the five samples lie 8 to 156 m along the ray.
        clearance = std::min(clearance, 0.75f + 5 * (along.y - height(groundOf(along), 4)) / reach);
    }
    return saturate(clearance);
}

float Terrain::soil(Vector3 point, Vector3 normal) const {
    const float line = _recipe.ground.treeLine * (1 + 0.3f * noise(groundOf(point) / 170.f, 2));
    // Plants thin out from a slope of 37 degrees and are gone at 52.
    return ramp(0.62f, 0.8f, normal.y) * ramp(line * 1.15f, line * 0.75f, point.y);
}

Rgb Terrain::albedo(Vector3 point, Vector3 normal) const {
    const GroundRecipe& ground = _recipe.ground;
    const float distance = glm::length(point), patch = layeredNoise(groundOf(point) / 70.f, 3, 5);
    const float beds = layeredNoise({point.x / 160, point.y / 5.5f + patch}, 3, 6);
    const Rgb rock = through(ground.rock, 0.5f + mix(patch * 0.35f, beds, ground.strata));
    Rgb color = mix(rock, through(ground.grass, 0.5f + patch * 0.8f), soil(point, normal));
    // The shore band widens with distance to stay visible: its scale is 1.6 m at 900 m.
    color = mix(color, ground.shore, ramp(0.9f, 0.5f, point.y / (0.6f + distance / 900) + patch * 0.4f));
    // Level ground holds snow lower down: without noise it is half white at 65 % of the snow line.
    const float drift = (normal.y - 0.68f) * 1.1f + 0.14f * layeredNoise(groundOf(point) / 130.f, 3, 7);
    return mix(color, Rgb(1), ramp(0.985f, 1.015f, point.y / ground.snowLine + drift));
}

Rgb Terrain::light(float sun) const {
    return mix(_recipe.light.shade, _recipe.light.sun * 1.08f, sun);
}

// Needs a point away from the origin and at least one sky colour. Without mist, 63 % is hidden at
// the distance of `visibility`.
Rgb Terrain::hazed(Rgb color, Vector3 point) const {
    const LightRecipe& light = _recipe.light;
    const float distance = glm::length(point);
    const float mist = light.mist * 2.2f * std::exp(-std::max(point.y, 0.f) / (distance * 0.055f));
    const float hidden = 1 - std::exp(-distance / light.visibility * (1 + mist));
    const Vector3 toSun = directionOf(glm::radians(_recipe.sky.sun.x), std::tan(glm::radians(_recipe.sky.sun.y)));
    const float glare = std::exp(-5.5f * glm::distance(point / distance, toSun)) * _recipe.sky.glow.a;
    const Rgb air = mix(light.haze, _recipe.sky.colors.front(), hidden * saturate(mist));
    return mix(color, mix(air, Rgb(_recipe.sky.glow), glare), hidden);
}

Rgb Terrain::shade(Vector3 point) const {
    const Vector3 facing = normal(groundOf(point), height(groundOf(point)));
    const float incidence = glm::dot(facing, _recipe.light.from);
    // Mostly two tones, as a painter would block it in, with a little modelling in each.
    const float direct = incidence > 0.05f ? ramp(0.05f, 0.38f, incidence) * sunlight(point) : 0;
    return hazed(albedo(point, facing) * light(0.72f * direct + 0.3f * incidence + 0.12f * facing.y), point);
}

} // namespace tidelark::art
