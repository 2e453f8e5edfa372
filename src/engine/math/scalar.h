// Interpolation, rounding and angle arithmetic on single numbers. Angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tidelark {

inline constexpr float pi = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / pi);
}

/// Unlike std::clamp it accepts `min > max`; the lower limit is tested first.
template <class T>
constexpr T clampTo(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float clamp01(float value) {
    return clampTo(value, 0, 1);
}

constexpr float lerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
/// Clamps `t` to 0..1.
constexpr float lerp(float from, float to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}
/// Where `value` lies between the two, clamped to 0..1. Zero when they are equal.
constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}
constexpr float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    return lerpUnclamped(from, to, t * t * (3 - 2 * t));
}

/// -1 or 1; zero counts as positive.
constexpr float signOf(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}
bool approximately(float a, float b);

float moveTowards(float current, float target, float maxDelta);
/// A critically damped spring that takes about `smoothTime` to arrive. The caller keeps `velocity` between frames.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);

inline float roundToEven(float value) {
    return std::nearbyint(value);
}
inline double roundToEven(double value) {
    return std::nearbyint(value);
}
// A plain cast is undefined for NaN and for values out of range. These saturate, and give zero for NaN.
int truncateToInt(double value);
std::int64_t truncateToInt64(double value);
/// Ties go to the even neighbour.
inline int roundToInt(double value) {
    return truncateToInt(roundToEven(value));
}
inline std::int64_t roundToInt64(double value) {
    return truncateToInt64(roundToEven(value));
}
inline int floorToInt(double value) {
    return truncateToInt(std::floor(value));
}
inline int ceilToInt(double value) {
    return truncateToInt(std::ceil(value));
}

/// Wraps into 0..length, negative values too.
float repeat(float value, float length);
/// Runs back and forth between 0 and `length`.
float pingPong(float value, float length);

/// The shortest turn from one angle to the other, in -180..180.
float deltaAngle(float from, float to);
float lerpAngle(float from, float to, float t);
float moveTowardsAngle(float current, float target, float maxDelta);

} // namespace tidelark
