// The small functions that every generator shapes things with: ramps, noise and smooth curves through points.
#pragma once

#include "engine/math/vector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace tidelark::art {

using glm::mix;

constexpr float pi = std::numbers::pi_v<float>;
constexpr float tau = 2 * pi;
constexpr Vector3 xAxis{1, 0, 0}, yAxis{0, 1, 0}, zAxis{0, 0, 1};

inline float saturate(float x) {
    return std::clamp(x, 0.f, 1.f);
}
inline float square(float x) {
    return x * x;
}
inline float fraction(float x) {
    return x - std::floor(x);
}
inline float share(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

/// Eases from 0 at `from` to 1 at `to`; `from` may be the larger.
inline float ramp(float from, float to, float x) {
    const float t = saturate((x - from) / (to - from));
    return t * t * (3 - 2 * t);
}

/// 1 at `centre`, easing to 0 at `reach` to either side.
inline float bump(float centre, float reach, float x) {
    return ramp(reach, 0, std::abs(x - centre));
}

/// 1 between the ends of `range`, with edges as soft as `softness`.
inline float within(Vector2 range, float softness, float x) {
    return ramp(range.x - softness, range.x + softness, x) * ramp(range.y + softness, range.y - softness, x);
}

inline Quaternion turn(float degrees, Vector3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

/// A fixed value in [0, 1) for a cell of the plane.
inline float hash(int x, int y, int seed = 0) {
    uint32_t h = uint32_t(x) * 0x8DA6B343u + uint32_t(y) * 0xD8163841u + uint32_t(seed) * 0xCB1AB31Fu;
    h = (h ^ h >> 15) * 0x2C1B3C6Du;
    h = (h ^ h >> 12) * 0x297A2D39u;
    return static_cast<float>(h >> 8) / 0x1p24f;
}

/// Smooth noise in about [-1, 1] with features one unit across. With a `period` (a power of two) it tiles.
float noise(Vector2 point, int seed = 0, int period = 0);
float layeredNoise(Vector2 point, int octaves, int seed = 0, int period = 0);
/// Noise in [0, 1] with sharp crests, which reads as mountain ridges.
float ridgedNoise(Vector2 point, int octaves, int seed = 0);

/// The nearest of a set of points scattered one to a unit cell.
struct NearestPoint {
    Vector2 offset;
    float distance = 9;
    float secondDistance = 9;
    /// A fixed value in [0, 1) that tells this point from the others.
    float identity = 0;
};
NearestPoint nearestPoint(Vector2 point, int seed = 0, int period = 0);

/// A smooth curve through `values`, which lie evenly over t = 0..1.
template <typename T>
T through(const std::vector<T>& values, float t) {
    const int last = static_cast<int>(values.size()) - 1;
    const float place = saturate(t) * static_cast<float>(last);
    const int i = std::clamp(static_cast<int>(place), 0, std::max(last - 1, 0));
    const float f = place - static_cast<float>(i);
    const T& b = values.at(i);
    const T& c = values[std::min(i + 1, last)];
    const T a = i > 0 ? values[i - 1] : b + (b - c), d = i + 2 <= last ? values[i + 2] : c + (c - b);
    return b + 0.5f * f * (c - a + f * (2.f * a - 5.f * b + 4.f * c - d + f * (3.f * (b - c) + d - a)));
}

/// A smooth curve y(x) through points in rising x, level beyond its ends.
float through(std::span<const Vector2> points, float x);

/// A repeatable stream of random numbers, so that a recipe always bakes to the same bytes.
class Dice {
public:
    explicit Dice(int seed) : _seed(seed) {}
    float roll(float from = 0, float to = 1) { return mix(from, to, hash(_rolls++, 71, _seed)); }
    float roll(Vector2 range) { return roll(range.x, range.y); }
    Vector2 inDisc();

private:
    int _seed;
    int _rolls = 0;
};

} // namespace tidelark::art
