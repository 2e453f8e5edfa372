// An axis-aligned box.
#pragma once

#include "engine/math/vector.h"

namespace tidelark {

struct Bounds {
    Vector3 center{0};
    /// Half the size.
    Vector3 extents{0};

    // Corners 1 and 5 on an axis give center 3 and extent 2. Swapped corners give negative
    // extents, and contains then rejects every point.
    static Bounds fromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }

    bool contains(Vector3 point) const { return glm::all(glm::lessThanEqual(glm::abs(point - center), extents)); }
    // A default Bounds is a point at the origin, so growing one from it also takes in the origin.
    void enclose(Vector3 point) { *this = fromMinMax(glm::min(min(), point), glm::max(max(), point)); }
    void enclose(const Bounds& other) {
        *this = fromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }

    /// The box around this one's transformed corners.
    Bounds transformed(const Matrix4& matrix) const {
        // Summing the absolute columns, scaled by the extents, replaces visiting eight corners. A
        // quarter turn about z takes extents (2, 1, 1) to (1, 2, 1). The w row is ignored, so the
        // matrix must be affine.
        Vector3 reach(0);
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * extents[axis];
        return {Vector3(matrix * Vector4(center, 1)), reach};
    }

    bool operator==(const Bounds&) const = default;
};

} // namespace tidelark
