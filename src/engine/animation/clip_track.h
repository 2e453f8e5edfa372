// The keyframes of one property of one node.
#pragma once

#include "engine/math/vector.h"
#include "engine/tween/ease.h"

#include <string>
#include <vector>

namespace tidelark {

enum class Interpolation { Linear, Step, Smooth };

struct ClipTrack {
    /// A path from the animated node ("Arm/Hand") or the name of any node below it. Empty for the node itself.
    std::string node;
    /// The local "position", "scale" or "rotation" (a quaternion as x, y, z, w), "euler" (degrees), "active", or a
    /// described field as "Component.field".
    std::string property;
    Interpolation interpolation = Interpolation::Linear;
    /// Shapes each step from one key to the next.
    Ease ease = Ease::Linear;
    /// Rising, in seconds.
    std::vector<float> times;
    /// One to four numbers for each time. A single number stands for all of a vector's axes.
    std::vector<float> values;

    /// Throws InvalidArgument when the keys cannot be sampled.
    void validate() const;
    /// Holds its first and last value outside the keys.
    Vector4 sample(float time) const;
};

} // namespace tidelark
