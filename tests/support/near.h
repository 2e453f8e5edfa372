// Compares vectors within rounding error: EXPECT_THAT(node->position(), isNear({1, 0, 0})).
#pragma once

#include "engine/math/vector.h"

#include <gmock/gmock.h>

namespace glm {

inline void PrintTo(const vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

} // namespace glm

namespace tidelark {

MATCHER_P2(IsWithin, tolerance, expected, "") {
    return glm::distance(arg, expected) <= tolerance;
}

inline auto isNear(Vector3 expected, float tolerance = 1e-3f) {
    return IsWithin(tolerance, expected);
}

} // namespace tidelark
