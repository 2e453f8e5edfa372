/*
 * Builds direction and rotation helpers on a few guarded primitives. Vectors too short to have a
 * direction normalize to zero, and callers test for that zero before they build an axis or divide.
 * Most turns combine angleBetween for the amount with turningAxis for the axis, then go through
 * angleAxis. Angles are degrees at the interface and become radians only around the trigonometry.
 */
#include "engine/math/rotation.h"

namespace tidelark {
namespace {

constexpr float shortestDirection = 1e-5f;

template <class V>
V unitOrZero(V v) {
    const float length = glm::length(v);
    return length > shortestDirection ? v / length : V(0);
}

template <class V>
V shortened(V v, float maxLength) {
    // Comparing squares spares a square root for vectors that are short enough. (3, 4) limited to
    // 2.5 becomes (1.5, 2).
    return lengthSquared(v) > maxLength * maxLength ? unitOrZero(v) * maxLength : v;
}

template <class V>
V stepTowards(V current, V target, float maxDistance) {
    const float distance = glm::distance(current, target);
    // Returning the target itself lands exactly on it. The zero test matters when maxDistance is
    // negative, where the division below would otherwise be by zero.
    if (distance == 0 || distance <= maxDistance) return target;
    return current + (target - current) / distance * maxDistance;
}

/// The axis that turns one direction to the other; any perpendicular when they are parallel.
Vector3 turningAxis(Vector3 from, Vector3 to) {
    // Tries the other direction first, then x in case the two are parallel. If from lies along x
    // itself, both products vanish and y is perpendicular.
    from = normalized(from);
    for (const Vector3& other : {normalized(to), Vector3(1, 0, 0)}) {
        if (const Vector3 axis = normalized(glm::cross(from, other)); axis != Vector3(0)) return axis;
    }
    return {0, 1, 0};
}

// Takes an atan2 result, from -180 to 180 degrees, and moves negative angles up a turn: -90
// becomes 270.
float wrappedDegrees(float radians) {
    const float degrees = toDegrees(radians);
    // Rounding noise just below zero would otherwise read as a whole turn.
    return degrees < -1e-4f ? degrees + 360 : std::max(0.0f, degrees);
}

} // namespace

Vector2 normalized(Vector2 v) {
    return unitOrZero(v);
}

Vector3 normalized(Vector3 v) {
    return unitOrZero(v);
}

Vector2 clampLength(Vector2 v, float maxLength) {
    return shortened(v, maxLength);
}

Vector3 clampLength(Vector3 v, float maxLength) {
    return shortened(v, maxLength);
}

// The normal may have any length; a zero normal returns v unchanged.
Vector3 projectOnPlane(Vector3 v, Vector3 normal) {
    normal = normalized(normal);
    return v - normal * glm::dot(v, normal);
}

Vector2 moveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return stepTowards(current, target, maxDistance);
}

Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistance) {
    return stepTowards(current, target, maxDistance);
}

// Each axis is damped separately with its own component of velocity, which the caller should keep
// between calls.
Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    for (int axis = 0; axis < 3; ++axis)
        current[axis] = smoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    return current;
}

float angleBetween(Vector3 from, Vector3 to) {
    if (lengthSquared(from) == 0 || lengthSquared(to) == 0) return 0;
    // atan2 needs no unit vectors and stays precise near 0 and 180 degrees, where an arccosine
    // loses accuracy.
    return toDegrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

float angleBetween(Quaternion from, Quaternion to) {
    const Quaternion turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation, so the absolute w picks the shorter
    // turn, at most 180 degrees.
    return toDegrees(2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The sign tells whether the cross product points along the axis or against it: about z, x to
    // y is +90 and y to x is -90.
    return angleBetween(from, to) * signOf(glm::dot(axis, glm::cross(from, to)));
}

float signedAngle(Vector2 from, Vector2 to) {
    return signedAngle(Vector3(from, 0), Vector3(to, 0), {0, 0, 1});
}

Quaternion fromEuler(Vector3 degrees) {
    // The rightmost factor acts first. toEuler relies on this order, so the two must change
    // together.
    return angleAxis(degrees.y, {0, 1, 0}) * angleAxis(degrees.x, {1, 0, 0}) * angleAxis(degrees.z, {0, 0, 1});
}

// Undoes fromEuler using the rotated axes. Pitch comes back within 90 degrees of level, so other
// angles may return for the same rotation: (100, 0, 0) reads back as about (80, 180, 180).
Vector3 toEuler(Quaternion rotation) {
    const glm::mat3 basis = glm::mat3_cast(glm::normalize(rotation));
    const Vector3 &right = basis[0], &up = basis[1], &forward = basis[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = wrappedDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, roll and yaw are the same turn: call it yaw.
    if (level < 1e-4f) return {pitch, wrappedDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, wrappedDegrees(std::atan2(forward.x, forward.z)), wrappedDegrees(std::atan2(right.y, up.y))};
}

Quaternion angleAxis(float degrees, Vector3 axis) {
    axis = normalized(axis);
    // Without an axis there is no turn, so this is the identity, with w first.
    if (axis == Vector3(0)) return {1, 0, 0, 0};
    return glm::angleAxis(toRadians(degrees), axis);
}

Quaternion lookRotation(Vector3 forward, Vector3 up) {
    forward = normalized(forward);
    const Vector3 right = normalized(glm::cross(normalized(up), forward));
    // There is no sideways direction when up is parallel to forward or either is zero. The
    // shortest turn from +z then serves, and for a zero forward it is the identity.
    if (right == Vector3(0)) return fromToRotation({0, 0, 1}, forward);
    // The up given is only a hint; the real one is rebuilt perpendicular to the other two axes.
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quaternion fromToRotation(Vector3 from, Vector3 to) {
    return angleAxis(angleBetween(from, to), turningAxis(from, to));
}

Quaternion slerpUnclamped(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quaternion slerp(Quaternion from, Quaternion to, float t) {
    return slerpUnclamped(from, to, clamp01(t));
}

Quaternion lerp(Quaternion from, Quaternion to, float t) {
    t = clamp01(t);
    // Flipping the sign of to when the dot product is negative takes the short way round, and
    // normalizing restores the unit length that blending loses.
    return glm::normalize(from * (1 - t) + to * (t * signOf(glm::dot(from, to))));
}

Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    // With 90 degrees to go and a limit of 30, this is a slerp by a third. The zero test guards
    // the division when the limit is negative.
    return angle == 0 || angle <= maxDegrees ? to : slerpUnclamped(from, to, maxDegrees / angle);
}

Vector3 slerp(Vector3 from, Vector3 to, float t) {
    // Without two directions there is no arc to follow, so the vectors blend in a straight line.
    if (normalized(from) == Vector3(0) || normalized(to) == Vector3(0)) return lerp(from, to, t);
    const Quaternion turn = angleAxis(angleBetween(from, to) * clamp01(t), turningAxis(from, to));
    // Direction and length are handled apart: halfway from (2, 0, 0) to (0, 4, 0) is 45 degrees
    // round with length 3.
    return turn * normalized(from) * lerp(glm::length(from), glm::length(to), t);
}

Vector3 rotateTowards(Vector3 current, Vector3 target, float maxDegrees, float maxLengthChange) {
    if (normalized(current) == Vector3(0) || normalized(target) == Vector3(0))
        return moveTowards(current, target, maxLengthChange);
    const Quaternion turn =
        angleAxis(std::min(maxDegrees, angleBetween(current, target)), turningAxis(current, target));
    return turn * normalized(current) * moveTowards(glm::length(current), glm::length(target), maxLengthChange);
}

} // namespace tidelark
