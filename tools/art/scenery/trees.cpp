/*
 * Draws one tree on a clear background, with light in red and bark in green, so that colour can be
 * added later. A pine is worked out per pixel, from its top tier down; a broadleaf is a trunk with
 * clumps of leaves stamped over it.
 */
#include "tools/art/scenery/trees.h"

namespace tidelark::art {
namespace {

// Red climbs from 0 at the left edge to 0.6 at the right, in keeping with light from the right.
Rgba trunk(Vector2 point, float halfWidth, float top) {
    const bool inside = std::abs(point.x) < halfWidth && point.y < top;
    return inside ? Rgba(0.3f + 0.3f * point.x / halfWidth, 1, 0, 1) : Rgba();
}

Image paintPine(int seed) {
    Dice dice(seed);
    const int tiers = 7 + seed % 3;
    // Stays under 0.25, half the picture's width in these units, so that the widest tier fits.
    const float girth = dice.roll(0.19f, 0.245f);
    Image image(128, 256);
    image.paint([&](Vector2 uv) {
        const Vector2 point((uv.x - 0.5f) / 2, 1 - uv.y);
        float shadow = 0;
        // The first tier to cover a pixel returns at once, so upper boughs hang over lower ones.
        for (int tier = 0; tier < tiers; ++tier) {
            const float depth = share(tier + 1, tiers), hem = 1 - 0.9f * depth, rise = std::min(1 - hem, 0.27f);
            // The hash differs for left and right, which makes the two sides uneven.
            const float halfWidth = girth * std::pow(depth, 0.8f) * mix(0.85f, 1.f, hash(tier, point.x > 0, seed));
            const float across = point.x / halfWidth;
            const float fringe = hem + 0.022f * (square(across) - 1 + noise({point.x * 60, tier * 3.f}, seed));
            const float up = (point.y - hem) / rise;
            if (point.y > fringe && std::abs(across) < std::pow(saturate(1 - up), 1.25f)) {
                const float side = ramp(-0.3f, 0.45f, across + 0.3f * noise(point * Vector2(50, 16), seed));
                return Rgba((0.16f + 0.84f * side) * (1 - 0.7f * shadow) * mix(1.f, 0.7f, depth), 0, 0, 1);
            }
            // Carried into the next tier, which is darkened just below this one's fringe.
            shadow = ramp(0.05f, 0.01f, fringe - point.y);
        }
        return trunk(point, 0.013f, 0.3f);
    });
    return image;
}

Image paintBroadleaf(int seed) {
    Dice dice(seed);
    Image image(192, 256);
    // Painted first, so that the crown hides its upper part.
    image.paint([](Vector2 uv) { return trunk({(uv.x - 0.5f) * 0.75f, 1 - uv.y}, 0.018f, 0.5f); });
    const Vector2 crown(dice.roll(60, 74), dice.roll(84, 96)), middle(96, 118);
    // Rows count downwards, so the negative y points up.
    const Vector2 toLight = glm::normalize(Vector2(0.75f, -0.65f));
    constexpr int clumps = 70;
    for (int clump = 0; clump < clumps; ++clump) {
        // From the rim inwards, so that the nearer clumps overlap the farther.
        const Vector2 place = glm::normalize(dice.inDisc()) * std::sqrt(1 - share(clump, clumps));
        // The crown is narrower at the top, 0.74 of its width, than at the bottom, 1.06.
        const Vector2 centre = middle + place * crown * Vector2(0.9f + 0.16f * place.y, 1);
        // `tone` lights the crown as one ball, from about 0.92 on the lit rim to 0.08 opposite;
        // the pixels below add the same light to each clump.
        const float radius = dice.roll(12, 20),
                    tone = 0.5f + 0.42f * glm::dot(place, toLight) + dice.roll(-0.08f, 0.08f);
        for (int y = -24; y <= 24; ++y) {
            for (int x = -24; x <= 24; ++x) {
                const Vector2Int pixel = Vector2Int(centre) + Vector2Int(x, y);
                const Vector2 offset = Vector2(x, y) / radius;
                const float leaves = noise(Vector2(pixel) / 4.5f, seed + clump);
                if (!image.contains(pixel.x, pixel.y) || glm::length(offset) > 1 + 0.26f * leaves) continue;
                image.at(pixel.x, pixel.y) = {saturate(tone + 0.26f * glm::dot(offset, toLight) + 0.1f * leaves), 0, 0,
                                              1};
            }
        }
    }
    return image;
}

} // namespace

Image paintTree(TreeKind kind, int seed) {
    return kind == TreeKind::Pine ? paintPine(seed) : paintBroadleaf(seed);
}

} // namespace tidelark::art
