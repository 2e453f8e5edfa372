/*
 * Lays out a row of turning points that starts and ends at zero, and blends between neighbours to
 * give an offset. The two constructors differ only in how they fill the inner points; `offsetAt`
 * reads them all alike.
 */
#include "engine/tween/wobble.h"

#include "engine/math/random.h"
#include "engine/math/rotation.h"

namespace tidelark {
namespace {

std::size_t swingCount(int vibrato, float seconds) {
    // A vibrato of 10 over 0.55 seconds gives 5 swings. At least two are needed for one turning
    // point between the two zeros.
    return std::size_t(clampTo(truncateToInt(float(vibrato) * seconds), 2, 1000));
}

float remainingEnergy(std::size_t swing, std::size_t swings) {
    return 1 - float(swing - 1) / float(swings);
}

} // namespace

Wobble::Wobble(Vector3 amount, float seconds, Punch punch)
    : _turningPoints(swingCount(punch.vibrato, seconds) + 1, Vector3(0)) {
    const std::size_t swings = _turningPoints.size() - 1;
    // An amount of 10 with 5 swings and full elasticity gives 0, 10, -8, 6, -4, 0.
    for (std::size_t i = 1; i < swings; ++i)
        _turningPoints[i] = amount * remainingEnergy(i, swings) * (i % 2 ? 1 : -clamp01(punch.elasticity));
}

Wobble::Wobble(Vector3 strength, float seconds, Shake shake)
    : _turningPoints(swingCount(shake.vibrato, seconds) + 1, Vector3(0)) {
    Random& random = Random::shared();
    const std::size_t swings = _turningPoints.size() - 1;
    Vector3 direction = random.onUnitSphere();
    for (std::size_t i = 1; i < swings; ++i) {
        _turningPoints[i] = strength * direction * (shake.fadeOut ? remainingEnergy(i, swings) : 1);
        const float stray = random.range(-shake.randomness, shake.randomness);
        // Reverses the jolt, then turns it by at most `randomness` degrees about a random axis.
        direction = angleAxis(stray, random.onUnitSphere()) * -direction;
    }
}

Vector3 Wobble::offsetAt(float progress) const {
    const float position = clamp01(progress) * float(_turningPoints.size() - 1);
    // The cap keeps `from + 1` in range: at progress 1 the last pair is blended fully, which gives
    // zero.
    const std::size_t from = std::min(std::size_t(position), _turningPoints.size() - 2);
    return lerp(_turningPoints[from], _turningPoints[from + 1], smoothStep(0, 1, position - float(from)));
}

} // namespace tidelark
