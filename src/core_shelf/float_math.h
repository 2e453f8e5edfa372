// Float helpers of the shared library.
#pragma once

namespace tidelark::Tarsel::Math {

inline constexpr float Epsilon = 1e-5f;
inline constexpr float SqrEpsilon = 1e-10f;

/// In [0, 1), also below zero.
float Frac(float x);
float RateLimit(float prevValue, float value, float posRateLimit, float negRateLimit);

} // namespace tidelark::Tarsel::Math
