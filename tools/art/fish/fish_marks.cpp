/*
 * Works out the colour and relief of single points of a fish's skin. applyMark lays one mark over
 * the colour it is given: it passes over points far from the mark, asks coverageOf how strongly
 * the mark's kind covers the point, and blends in the halo and then the mark. Marks applied later
 * therefore lie over earlier ones. sampleScales stands apart and finds the scale on top at a
 * point. Nothing is kept between calls, so the result depends on the arguments alone.
 */
#include "tools/art/fish/fish_marks.h"

namespace tidelark::art {
namespace {

// Strengths before the colour's own alpha is applied. Kinds that return just a mark leave the halo
// at zero.
struct Coverage {
    float mark = 0;
    float halo = 0;
};

// The two factors are multiplied, so a point must lie within both ranges. The edge is softer down
// the flank than along it.
float region(const MarkRecipe& mark, const SkinPoint& point, float softness) {
    return within(mark.along, softness * 0.6f, point.along) * within(mark.down, softness, point.down);
}

// A stripe repeats with each whole step of phase and has its middle at a fraction of 0.5. The
// value compared is 0 there and 1 between two stripes, so fill is the share that is covered. With
// fill 0.4 and softness 0.16, a phase of 0.7 gives 0.4, right on the blurred edge.
float stripe(float phase, float fill, float softness) {
    return ramp(fill + softness, fill - softness, std::abs(fraction(phase) - 0.5f) * 2);
}

Coverage bars(const MarkRecipe& mark, const SkinPoint& point, int seed) {
    // The broad noise bends a whole bar and the fine one roughens its edge. Both are added to the
    // phase, so they shift the bar without changing its width.
    const float wander = noise(point.flat * 0.13f, seed) * 0.16f + noise(point.flat * 0.6f, seed) * 0.06f;
    // Bars narrow towards the belly. For a range that ends at 60, the taper is full down to 15 and
    // gone at 70, where a fifth of the width is left.
    const float taper = ramp(mark.down.y + 10, mark.down.y - 45, point.down);
    const float phase = (point.along - mark.along.x) / mark.size + wander;
    return {stripe(phase, mark.fill * (0.2f + 0.8f * taper), 0.16f) * region(mark, point, 5)};
}

Coverage waves(const MarkRecipe& mark, const SkinPoint& point, int seed) {
    // The height term slants the stripes. The noise has full weight here, against 0.16 and 0.06
    // for bars, which is what turns them into waves.
    const float phase = (point.along + point.flat.y * 0.3f) / mark.size + noise(point.flat * 0.75f / mark.size, seed);
    return {stripe(phase, mark.fill, 0.16f) * region(mark, point, 4)};
}

Coverage spots(const MarkRecipe& mark, const SkinPoint& point, float stretch, int seed) {
    // The cell is longer than high for beans, which draws out the spots along the body.
    const Vector2 cell(mark.size * stretch, mark.size);
    const NearestPoint spot = nearestPoint(point.flat / cell, seed);
    // A spot belongs to the region whole or not at all, and those near its edge are smaller.
    SkinPoint centre = point;
    // Moves from the point to the centre of its spot. The offset is counted in cells, so it is
    // scaled by the cell first, and depthScale turns height on the flat skin into the measure of
    // down.
    centre.along -= spot.offset.x * cell.x;
    centre.down += spot.offset.y * cell.y / point.depthScale;
    const float presence = region(mark, centre, 9);
    if (presence < 0.25f) return {};
    // The radius is a share of a cell. With fill 0.8 it runs from 0.22 to 0.44 with the spot's
    // identity well inside the region, and shrinks towards the region's edge.
    const float radius = mark.fill * 0.5f * mix(0.55f, 1.1f, spot.identity) * mix(0.5f, 1.f, presence);
    // Noise stretches the distance unevenly, so spots are not perfect circles. Dividing the blur
    // by the size keeps the soft edge equally wide on the skin for small and large spots.
    const float distance = spot.distance * (1 + 0.25f * noise(point.flat / cell * 3.f, seed)), blur = 0.12f / mark.size;
    return {ramp(radius + blur, radius - blur, distance), ramp(radius * 2.1f, radius * 1.4f, distance)};
}

Coverage blotches(const MarkRecipe& mark, const SkinPoint& point, int seed) {
    const float presence = region(mark, point, 10);
    // Leaving the region raises the threshold instead of fading the result, so blotches shrink and
    // thin out rather than being cut along a border. With fill 0.4 it goes from 0.1 inside to 0.9
    // outside.
    const float threshold = 0.5f - mark.fill + (1 - presence) * 0.8f;
    return {ramp(threshold - 0.1f, threshold + 0.1f, layeredNoise(point.flat / mark.size, 3, seed))};
}

Coverage dot(const MarkRecipe& mark, const SkinPoint& point) {
    // Maps a range to -1..1: for 20 to 30, 27 gives (54 - 50) / 10 = 0.4. A distance of 1 is thus
    // the oval that just fits the mark's two ranges, which must not be empty.
    const auto across = [](Vector2 range, float x) { return (2 * x - range.x - range.y) / (range.y - range.x); };
    const float distance = glm::length(Vector2(across(mark.along, point.along), across(mark.down, point.down)));
    return {ramp(1.1f, 0.8f, distance), ramp(1.4f, 1.15f, distance)};
}

Coverage plates(const MarkRecipe& mark, const SkinPoint& point) {
    // Adding the two absolute values makes a diamond. Diamonds repeat along the body once per
    // size, but a single row spans the range down the flank.
    const float lengthwise = fraction(point.along / mark.size) * 2 - 1;
    const float crosswise = (2 * point.down - mark.down.x - mark.down.y) / (mark.down.y - mark.down.x);
    const float distance = std::abs(lengthwise) + std::abs(crosswise), present = within(mark.along, 1, point.along);
    // The lower half of a plate is weaker, at 0.62, as if shaded.
    return {ramp(0.95f, 0.8f, distance) * (crosswise < 0 ? 1 : 0.62f) * present, ramp(1.3f, 0.95f, distance) * present};
}

Coverage coverageOf(const MarkRecipe& mark, const SkinPoint& point, int seed) {
    switch (mark.kind) {
    // A wash has no pattern, so its size serves as the softness of its edge.
    case MarkKind::Wash: return {region(mark, point, 2 * mark.size)};
    case MarkKind::Bars: return bars(mark, point, seed);
    case MarkKind::Waves: return waves(mark, point, seed);
    case MarkKind::Spots: return spots(mark, point, 1, seed);
    case MarkKind::Beans: return spots(mark, point, 1.9f, seed);
    case MarkKind::Blotches: return blotches(mark, point, seed);
    case MarkKind::Lines: return {stripe(point.down / mark.size, mark.fill, 0.3f) * region(mark, point, 6)};
    case MarkKind::Dot: return dot(mark, point);
    case MarkKind::Plates: return plates(mark, point);
    }
    return {};
}

} // namespace

// Scales are discs in columns half a scale apart, with odd columns shifted by half a row. Returns
// the relief at the point, the way to the scale's centre in skin units, and a hash that is the
// same all over one scale.
ScaleSample sampleScales(Vector2 flat, float scaleSize) {
    constexpr float columnStep = 0.5f, radius = 0.6f;
    const Vector2 point = flat / scaleSize;
    // Scales overlap like roof tiles, so the one nearest the head that covers the point is the one on top.
    float gapToScaleBefore = 1;
    // Starts at the first column whose scale could reach the point and has no end condition. It
    // does end, because no point is more than 0.5 from the nearest centre and the radius is 0.6; a
    // radius of 0.5 or less would leave points where it runs forever.
    for (int column = static_cast<int>(std::floor((point.x - radius) / columnStep));; ++column) {
        const float stagger = column & 1 ? 0.5f : 0, row = std::round(point.y - stagger);
        const Vector2 toCentre = Vector2(static_cast<float>(column) * columnStep, row + stagger) - point;
        const float distance = glm::length(toCentre);
        if (distance < radius) {
            // The shadow is darkest right beside a scale from an earlier column and fades out 0.2
            // away from it.
            const float shadow = ramp(0.2f, 0, gapToScaleBefore), edge = ramp(0.2f, 0.5f, distance);
            const float outline = ramp(radius - 0.09f, radius, distance);
            return {edge * 0.6f - shadow - outline * 0.9f, toCentre * scaleSize, hash(column, static_cast<int>(row))};
        }
        // This scale misses the point but lies over the one that will be found, so the distance to
        // its rim is kept for the shadow.
        gapToScaleBefore = std::min(gapToScaleBefore, distance - radius);
    }
}

Rgb applyMark(Rgb skin, const MarkRecipe& mark, const SkinPoint& point, int seed) {
    // The margin is wider than any softness passed to region, including the 2 * size of a wash.
    // For a size of 6 it is 32.
    const float reach = 20 + 2 * mark.size;
    if (within(mark.along, reach, point.along) * within(mark.down, reach, point.down) <= 0) return skin;
    const Coverage coverage = coverageOf(mark, point, seed);
    // The halo goes on first, so the mark covers the part of it that lies beneath.
    if (mark.halo) skin = mix(skin, Rgb(*mark.halo), coverage.halo * mark.halo->a);
    return mix(skin, Rgb(mark.color), coverage.mark * mark.color.a);
}

} // namespace tidelark::art
