/*
 * Finds the keys on either side of a time by binary search and blends their colours, so keys must
 * be sorted by time.
 */
#include "engine/math/gradient.h"

namespace tidelark {

Color Gradient::evaluate(float time) const {
    if (keys.empty()) return Color::white;
    const auto next = std::ranges::upper_bound(keys, time, {}, &GradientKey::time);
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    return lerp(next[-1].color, next->color, inverseLerp(next[-1].time, next->time, time));
}

} // namespace tidelark
