/*
 * Noise, scattered points, curves and random spots for the generators. The randomness comes from
 * hash on whole cell numbers and a seed, so equal arguments give equal results. Both layered
 * functions sum calls of noise at growing frequency.
 */
#include "tools/art/kit/shaping.h"

namespace tidelark::art {
namespace {

int floorToInt(float x) {
    const int truncated = static_cast<int>(x);
    // The cast rounds towards zero, so negative fractions need one less: -1.5 becomes -1, then -2,
    // while -2 stays.
    return truncated - (x < static_cast<float>(truncated));
}

constexpr Vector2 slopes[8] = {{1.3f, 0.54f},   {0.54f, 1.3f},   {-0.54f, 1.3f}, {-1.3f, 0.54f},
                               {-1.3f, -0.54f}, {-0.54f, -1.3f}, {0.54f, -1.3f}, {1.3f, -0.54f}};

} // namespace

float noise(Vector2 point, int seed, int period) {
    // A period of 8 gives the mask 7, which takes cell 8 to 0 and cell -1 to 7. Period 0 gives -1,
    // whose bits are all set, so nothing wraps.
    const int x = floorToInt(point.x), y = floorToInt(point.y), wrap = period - 1;
    const Vector2 inside = point - Vector2(x, y);
    const auto corner = [&](int dx, int dy) {
        const Vector2 slope = slopes[static_cast<int>(hash((x + dx) & wrap, (y + dy) & wrap, seed) * 8)];
        return glm::dot(slope, inside - Vector2(dx, dy));
    };
    const Vector2 eased = inside * inside * (3.f - 2.f * inside);
    return mix(mix(corner(0, 0), corner(1, 0), eased.x), mix(corner(0, 1), corner(1, 1), eased.x), eased.y);
}

float layeredNoise(Vector2 point, int octaves, int seed, int period) {
    float sum = 0, weight = 0.7f;
    for (int octave = 0; octave < octaves; ++octave) {
        // The point doubles per octave, so the period must double too or the tiling breaks.
        sum += weight * noise(point, seed + octave, period << octave);
        point = point * 2.f + 0.37f;
        weight *= 0.5f;
    }
    return sum;
}

float ridgedNoise(Vector2 point, int octaves, int seed) {
    float sum = 0, weight = 0.56f, crest = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // Crests lie where the noise crosses zero.
        const float ridge = square(1 - std::abs(noise(point, seed + octave)));
        sum += ridge * weight * crest;
        crest = saturate(ridge * 1.5f);
        // Turns the point by about 38 degrees and enlarges it about 2.03 times, so that the
        // lattices of the octaves don't line up.
        point = Vector2(1.6f * point.x - 1.25f * point.y, 1.25f * point.x + 1.6f * point.y) + 3.1f;
        weight *= 0.47f;
    }
    return sum;
}

NearestPoint nearestPoint(Vector2 point, int seed, int period) {
    const int left = floorToInt(point.x - 1), top = floorToInt(point.y - 1), wrap = period - 1;
    NearestPoint nearest;
    for (int y = top; y < top + 3; ++y) {
        for (int x = left; x < left + 3; ++x) {
            const float identity = hash(x & wrap, y & wrap, seed);
            const Vector2 jitter(fraction(identity * 61), fraction(identity * 977));
            const Vector2 offset = point - (Vector2(x, y) + 0.1f + 0.8f * jitter);
            const float distance = glm::length(offset);
            // The old nearest distance is read before the assignment and becomes the second.
            if (distance < nearest.distance) nearest = {offset, distance, nearest.distance, identity};
            else nearest.secondDistance = std::min(nearest.secondDistance, distance);
        }
    }
    return nearest;
}

float through(std::span<const Vector2> points, float x) {
    if (x <= points.front().x) return points.front().y;
    if (x >= points.back().x) return points.back().y;
    size_t i = 0;
    while (points[i + 1].x < x) ++i;
    const auto slopeAt = [&](size_t at) {
        const Vector2 span = points[std::min(at + 1, points.size() - 1)] - points[at > 0 ? at - 1 : 0];
        return span.y / span.x;
    };
    const Vector2 from = points[i], to = points[i + 1];
    const float width = to.x - from.x, t = (x - from.x) / width;
    // A cubic that meets its neighbours at equal slope. For (0, 0), (1, 1), (2, 0) the slopes are
    // 1, 0 and -1, and x = 0.5 gives 0.5 + 0.125.
    return mix(from.y, to.y, t * t * (3 - 2 * t)) + width * t * (1 - t) * ((1 - t) * slopeAt(i) - t * slopeAt(i + 1));
}

Vector2 Dice::inDisc() {
    // The root spreads points evenly: a quarter of them fall within half the radius, which holds a
    // quarter of the area.
    const float angle = roll(0, tau), radius = std::sqrt(roll());
    return radius * Vector2(std::cos(angle), std::sin(angle));
}

} // namespace tidelark::art
