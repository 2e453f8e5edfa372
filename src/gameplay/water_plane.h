// The water's surface is the plane y = 0.
#pragma once

#include "engine/math/rotation.h"

namespace tidelark {

/// A point dropped onto the surface, or a direction without its rise.
inline Vector3 flattened(Vector3 vector) {
    return {vector.x, 0, vector.z};
}

/// Where the straight line between the two crosses the surface, or under its nearer end when it does not.
inline Vector3 waterCrossing(Vector3 from, Vector3 to) {
    return flattened(lerp(from, to, inverseLerp(from.y, to.y, 0)));
}

} // namespace tidelark
