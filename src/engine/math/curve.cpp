/*
 * Builds curves by choosing key tangents, then evaluates them as cubic Hermite segments. The shape
 * of a segment depends only on its two keys, the outgoing tangent of the first and the incoming
 * one of the second. Keys must already be sorted by time, as nothing here sorts them.
 */
#include "engine/math/curve.h"

#include <algorithm>
#include <cmath>

namespace tidelark {
namespace {

float slope(const CurveKey& from, const CurveKey& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

} // namespace

Curve Curve::constant(float value) {
    return {{{0, value}}};
}

Curve Curve::linear(float startTime, float startValue, float endTime, float endValue) {
    return polyline({{startTime, startValue}, {endTime, endValue}});
}

// The tangents stay zero, so the curve starts and ends level: from 0 to 1, a quarter of the way
// gives 0.15625.
Curve Curve::easeInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

// The first key's inTangent and the last key's outTangent are left alone; evaluate does not read
// them.
Curve Curve::polyline(std::vector<CurveKey> keys) {
    for (std::size_t i = 1; i < keys.size(); ++i)
        keys[i - 1].outTangent = keys[i].inTangent = slope(keys[i - 1], keys[i]);
    return {std::move(keys)};
}

Curve Curve::smooth(std::vector<CurveKey> keys) {
    Curve curve = polyline(std::move(keys));
    for (std::size_t i = 1; i + 1 < curve.keys.size(); ++i) {
        CurveKey& key = curve.keys[i];
        // The harmonic mean of the two slopes keeps each segment monotonic.
        const float product = key.inTangent * key.outTangent;
        // Slopes of 1 and 3 give 1.5. A peak, a dip or a flat neighbour gives zero, which prevents
        // overshoot.
        key.inTangent = key.outTangent = product > 0 ? 2 * product / (key.inTangent + key.outTangent) : 0;
    }
    return curve;
}

float Curve::evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than time, so the span below is never zero, and of keys
    // sharing a time the last one wins.
    const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const CurveKey &from = next[-1], &to = *next;
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span, rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

} // namespace tidelark
