// Approaching a target at a fixed rate, without passing it.
#pragma once

#include <algorithm>

namespace tidelark {

struct LerpUtils {
    static float lerpLinear(float value, float target, float increaseRate, float decreaseRate) {
        return value < target ? std::min(value + increaseRate, target) : std::max(value - decreaseRate, target);
    }
    static float lerpLinear(float value, float target, float rate) { return lerpLinear(value, target, rate, rate); }
};

} // namespace tidelark
