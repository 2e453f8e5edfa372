/*
 * Derives every kind of random value from nextBits, which advances a single 64-bit state. The
 * number and order of draws in each method therefore decide what a seed replays.
 */
#include "engine/math/random.h"

#include "engine/math/scalar.h"

#include <random>

namespace tidelark {

Random& Random::shared() {
    // Each thread gets its own source. It must use the seeded constructor, as the default one
    // calls shared() again.
    static thread_local Random source = [] {
        std::random_device entropy;
        return Random(std::uint64_t(entropy()) << 32 | entropy());
    }();
    return source;
}

// SplitMix64: one word of state, and every seed is a good one.
std::uint64_t Random::nextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Random::value() {
    // The top 24 bits over their largest value, so exactly 1 can occur.
    return float(nextBits() >> 40) / float(0xFFFFFF);
}

float Random::range(float min, float max) {
    return lerpUnclamped(min, max, value());
}

// Also counts downwards: range(5, 2) gives 5, 4 or 3. The 64-bit span cannot overflow.
int Random::range(int min, int max) {
    const std::int64_t span = std::int64_t(max) - min;
    const auto offset = std::int64_t(index(std::size_t(std::abs(span))));
    return int(span < 0 ? min - offset : min + offset);
}

std::size_t Random::index(std::size_t count) {
    return count ? nextBits() % count : 0;
}

bool Random::chance(float probability) {
    return probability >= 1 || value() < probability;
}

Vector2 Random::insideUnitCircle() {
    const float angle = range(0.0f, 2 * pi);
    // The square root spreads points evenly by area: a draw of 0.25 lands at radius 0.5.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(value());
}

Vector3 Random::insideUnitSphere() {
    const Vector3 direction = onUnitSphere();
    return direction * std::cbrt(value());
}

Vector3 Random::onUnitSphere() {
    // Bands of equal height on a sphere have equal area, so a uniform height gives even coverage.
    const float height = range(-1.0f, 1.0f);
    const float angle = range(0.0f, 2 * pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

} // namespace tidelark
