// A number as a function of time: cubic segments between keys, and level beyond the first and the last.
#pragma once

#include <vector>

namespace tidelark {

struct CurveKey {
    float time = 0;
    float value = 0;
    /// Slopes, in value per unit of time. An infinite one makes its segment a step.
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const CurveKey&) const = default;
};

struct Curve {
    /// In order of time.
    std::vector<CurveKey> keys;

    static Curve constant(float value);
    static Curve linear(float startTime, float startValue, float endTime, float endValue);
    static Curve easeInOut(float startTime, float startValue, float endTime, float endValue);
    /// Passes smoothly through the keys without overshooting them. Their own tangents are replaced.
    static Curve smooth(std::vector<CurveKey> keys);
    /// Joins the keys with straight lines. Their own tangents are replaced.
    static Curve polyline(std::vector<CurveKey> keys);

    bool empty() const { return keys.empty(); }
    float endTime() const { return keys.empty() ? 0 : keys.back().time; }
    /// Zero for a curve without keys.
    float evaluate(float time) const;

    bool operator==(const Curve&) const = default;
};

} // namespace tidelark
