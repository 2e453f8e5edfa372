/*
 * Converts, wraps and eases single numbers without storing anything; smoothDamp changes only the
 * velocity its caller passes in. Both truncations share one saturating cast. The other angle
 * functions build on deltaAngle, which wraps through repeat, and they do not wrap their own
 * results.
 */
#include "engine/math/scalar.h"

#include <limits>

namespace tidelark {
namespace {

template <class Integer>
Integer saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    // As a double the 64-bit maximum rounds up to 2^63, past the range, so equality must stop
    // here.
    if (value >= double(Limits::max())) return Limits::max();
    if (value <= double(Limits::min())) return Limits::min();
    return Integer(value);
}

} // namespace

bool approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::min());
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + signOf(target - current) * maxDelta;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Capping the distance caps the speed: the spring pulls towards a point at most maxSpeed *
    // smoothTime away.
    const float offset = clampTo(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    const float next = current - offset + (offset + drift) * decay;
    const bool overshot = (target - current) * (next - target) > 0;
    if (!overshot) return next;
    velocity = 0;
    return target;
}

int truncateToInt(double value) {
    return saturate<int>(value);
}

std::int64_t truncateToInt64(double value) {
    return saturate<std::int64_t>(value);
}

float repeat(float value, float length) {
    if (length <= 0) return 0;
    // For -30 and 360 the floor is -1, giving 330. The clamp catches rounding that lands just
    // outside.
    return clampTo(value - std::floor(value / length) * length, 0, length);
}

float pingPong(float value, float length) {
    return length - std::abs(repeat(value, length * 2) - length);
}

float deltaAngle(float from, float to) {
    const float turn = repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

float lerpAngle(float from, float to, float t) {
    return from + deltaAngle(from, to) * clamp01(t);
}

float moveTowardsAngle(float current, float target, float maxDelta) {
    const float turn = deltaAngle(current, target);
    // Aims at current + turn, not at target, so 350 towards 30 by 20 gives 370, unwrapped.
    return std::abs(turn) <= maxDelta ? target : moveTowards(current, current + turn, maxDelta);
}

} // namespace tidelark
