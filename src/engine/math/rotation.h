// Directions and rotations, in degrees. Degenerate input (a zero vector, parallel axes) never produces NaN.
// For the rest use glm: dot, cross, length, distance, inverse.
#pragma once

#include "engine/math/scalar.h"
#include "engine/math/vector.h"

namespace tidelark {

inline const Vector3 worldRight{1, 0, 0};
inline const Vector3 worldUp{0, 1, 0};
inline const Vector3 worldForward{0, 0, 1};

inline float lengthSquared(Vector2 v) {
    return glm::dot(v, v);
}
inline float lengthSquared(Vector3 v) {
    return glm::dot(v, v);
}
/// Zero for a vector too short to have a direction.
Vector2 normalized(Vector2 v);
Vector3 normalized(Vector3 v);
Vector2 clampLength(Vector2 v, float maxLength);
Vector3 clampLength(Vector3 v, float maxLength);
Vector3 projectOnPlane(Vector3 v, Vector3 normal);

inline Vector2 lerpUnclamped(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * t;
}
inline Vector3 lerpUnclamped(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * t;
}
inline Vector4 lerpUnclamped(Vector4 from, Vector4 to, float t) {
    return from + (to - from) * t;
}
inline Vector2 lerp(Vector2 from, Vector2 to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}
inline Vector3 lerp(Vector3 from, Vector3 to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}
inline Vector4 lerp(Vector4 from, Vector4 to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}

Vector2 moveTowards(Vector2 current, Vector2 target, float maxDistance);
Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistance);
Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);

/// 0..180.
float angleBetween(Vector3 from, Vector3 to);
float angleBetween(Quaternion from, Quaternion to);
/// Positive when the turn is clockwise, looking down on the tip of `axis`.
float signedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// Positive when the turn is counter-clockwise.
float signedAngle(Vector2 from, Vector2 to);

/// Rolls about z, then pitches about x, then yaws about y.
Quaternion fromEuler(Vector3 degrees);
inline Quaternion fromEuler(float x, float y, float z) {
    return fromEuler(Vector3(x, y, z));
}
/// Each angle is in 0..360.
Vector3 toEuler(Quaternion rotation);
Quaternion angleAxis(float degrees, Vector3 axis);
/// Turns +z to `forward`. The identity for a zero vector.
Quaternion lookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
/// The shortest turn from one direction to the other.
Quaternion fromToRotation(Vector3 from, Vector3 to);

// These take the short way round.
Quaternion slerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion slerp(Quaternion from, Quaternion to, float t);
/// Cheaper than slerp, and slightly uneven in speed.
Quaternion lerp(Quaternion from, Quaternion to, float t);
Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegrees);

/// Turns the direction and interpolates the length.
Vector3 slerp(Vector3 from, Vector3 to, float t);
Vector3 rotateTowards(Vector3 current, Vector3 target, float maxDegrees, float maxLengthChange = 0);

} // namespace tidelark
