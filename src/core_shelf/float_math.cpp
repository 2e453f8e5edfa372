/*
 * Stateless float helpers.
 */
#include "core_shelf/float_math.h"

#include <cmath>

namespace tidelark::Tarsel {

float Math::Frac(float x) {
    return x - std::floor(x);
}

// Both limits are sizes: with negRateLimit 2, going from 5 to 1 gives 5 - 2 = 3.
float Math::RateLimit(float prevValue, float value, float posRateLimit, float negRateLimit) {
    const float change = value - prevValue;
    if (change > posRateLimit) return prevValue + posRateLimit;
    return change < -negRateLimit ? prevValue - negRateLimit : value;
}

} // namespace tidelark::Tarsel
