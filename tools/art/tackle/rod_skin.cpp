/*
 * Paints the texture that `RodAtlas` lays out: pole on the left, grip in the middle, swatches on
 * the right. The level alone decides which ornaments appear, since the mesh has them all, and
 * alpha carries polish along with the colour.
 */
#include "tools/art/tackle/rod_skin.h"

namespace tidelark::art {
namespace {

constexpr float matt = 0.2f, varnished = 0.6f, metallic = 1;

Rgba swatchOf(RodAtlas::Swatch swatch, const RodLevel& look, int level) {
    using enum RodAtlas::Swatch;
    switch (swatch) {
    case Metal: return {look.metal, metallic};
    case Reel: return {look.reel, 0.75f};
    case Line: return {rgb(0xEEF6D8), matt};
    // Collars come at level 3, the crown at 5 and the jewel at 6.
    case Collars: return {look.wraps, level >= 3 ? metallic : 0};
    case Crown: return {look.metal, level >= 5 ? metallic : 0};
    case Jewel: return {look.wraps * 1.15f, level >= 6 ? metallic : 0};
    default: return {rgb(0x2A3038), matt};
    }
}

Rgba paintPole(const RodLevel& look, int level, int guides, Vector2 place) {
    Rgb color = through(look.pole, place.y);
    if (look.bamboo)
        color *= 1 - 0.45f * bump(0.5f, 0.05f, fraction(place.y * 11)) + 0.06f * noise(place * Vector2(14, 30));
    else color *= 1 + 0.07f * std::sin(place.x * tau * 4) * std::sin(place.y * 900);
    if (level >= 4) {
        // Two spirals of opposite hand cross into diamonds. `place.x` counts once round the pole,
        // so they meet at the seam.
        const float spiral = std::max(bump(0.5f, 0.2f, fraction(place.y * 42 + place.x)),
                                      bump(0.5f, 0.2f, fraction(place.y * 42 - place.x)));
        // The pattern covers 3% of the pole for each level: 12% at level 4, 18% at level 6.
        color = mix(color, level >= 6 ? look.metal : look.wraps,
                    ramp(0.4f, 0.7f, spiral) * (place.y < 0.03f * static_cast<float>(level)));
    }
    // Guide -1 falls at place 0, which gives a wrap where the pole leaves the grip.
    for (int guide = -1; guide < guides; ++guide) {
        const float distance = std::abs(place.y - RodAtlas::guidePlace(guide, guides));
        if (distance < 0.012f) return {look.wraps, varnished};
        if (distance < 0.016f && level >= 2) return {look.metal, metallic};
    }
    return {color, varnished};
}

Rgba paintGrip(const RodLevel& look, int level, Vector2 place) {
    const float grain = layeredNoise(place * Vector2(16, 64), 2, 1, 16);
    const float winding =
        level >= 4 ? bump(0.5f, 0.14f, fraction(place.y * 9 + place.x)) : bump(0.5f, 0.05f, fraction(place.y * 12));
    return {look.grip * (1 + 0.09f * grain - 0.22f * ramp(0.35f, 0.6f, grain) - 0.25f * winding), matt};
}

} // namespace

Image paintRod(const RodRecipe& recipe, int level) {
    // `at` throws for a level of 0 or one past the last.
    const RodLevel& look = recipe.levels.at(level - 1);
    Image image(128, 1024);
    image.paint([&](Vector2 uv) {
        // The limits lie in the gaps between the patches, so the paint runs on past their edges
        // and filtering there does not pick up a neighbour.
        if (uv.x < 0.37f) return paintPole(look, level, recipe.build.guides, RodAtlas::pole.inverse(uv));
        if (uv.x < 0.8f) return paintGrip(look, level, RodAtlas::grip.inverse(uv));
        // Undoes `uvOf`: Line is 2, sits at v = 2.5 / 7, and comes back as 2.5, cut to 2.
        return swatchOf(static_cast<RodAtlas::Swatch>(uv.y * static_cast<float>(RodAtlas::Swatch::Count)), look, level);
    });
    return image;
}

} // namespace tidelark::art
