/*
 * Builds a curve through the given points and lets callers travel it at an even speed. The
 * constructor walks the curve once in small steps and records the running length in `_distances`.
 * `pointAt` turns a share of that length back into a curve position, and `spline` turns the
 * position into a point.
 */
#include "engine/tween/path.h"

#include "engine/math/scalar.h"

namespace tidelark {
namespace {

constexpr int samplesPerSegment = 16;

} // namespace

Path::Path(std::vector<Vector3> points) : _points(std::move(points)), _distances{0} {
    // Two equal neighbours would not be a standstill: the curve leaves the point along its tangent
    // and loops back to it.
    _points.erase(std::unique(_points.begin(), _points.end()), _points.end());
    // With no points this is -16 and with one it is 0, so `spline` is not called and `_distances`
    // stays {0}.
    const int samples = (int(_points.size()) - 1) * samplesPerSegment;
    for (int i = 0; i < samples; ++i) {
        const float step =
            glm::distance(spline(float(i) / samplesPerSegment), spline(float(i + 1) / samplesPerSegment));
        _distances.push_back(_distances.back() + step);
    }
}

Vector3 Path::pointAt(float fraction) const {
    if (_points.empty()) return {};
    const float distance = clamp01(fraction) * _distances.back();
    const auto next = std::ranges::upper_bound(_distances, distance);
    // A fraction of 1, and a path of a single point, end here, on the exact last point.
    if (next == _distances.end()) return _points.back();
    // With three points there are 33 distances. If `next` is entry 20 and the distance lies
    // halfway between entries 19 and 20, the sample is 19.5 and the position 1.21875.
    const float sample = float(next - _distances.begin() - 1) + inverseLerp(next[-1], *next, distance);
    return spline(sample / samplesPerSegment);
}

Vector3 Path::spline(float position) const {
    const int segment = int(position);
    const float t = position - float(segment);
    const auto point = [&](int offset) {
        // Clamping repeats the first and the last point as the missing outer neighbours of the end
        // segments.
        return _points[std::size_t(clampTo(segment + offset, 0, int(_points.size()) - 1))];
    };
    const Vector3 a = point(-1), b = point(0), c = point(1), d = point(2);
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

} // namespace tidelark
