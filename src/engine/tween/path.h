// A smooth (Catmull-Rom) line through points, travelled at an even speed.
#pragma once

#include "engine/math/vector.h"

#include <vector>

namespace tidelark {

class Path {
public:
    Path() = default;
    explicit Path(std::vector<Vector3> points);

    /// `fraction` is of the path's length, and is clamped to 0..1.
    Vector3 pointAt(float fraction) const;

private:
    /// `position` counts points: 1.5 lies between the second and the third.
    Vector3 spline(float position) const;

    std::vector<Vector3> _points;
    /// The distance travelled at evenly spaced positions.
    std::vector<float> _distances;
};

} // namespace tidelark
