// Offsets that leave zero, swing about and come back to it: the shapes of punches and shakes.
#pragma once

#include "engine/math/vector.h"

#include <vector>

namespace tidelark {

struct Punch {
    /// Swings per second; there are always at least two.
    int vibrato = 10;
    /// How far the swings back pass the start, from 0 (not at all) to 1 (as far as the swings out).
    float elasticity = 1;
};

struct Shake {
    /// Jolts per second; there are always at least two.
    int vibrato = 10;
    /// How many degrees a jolt may stray from the opposite of the one before.
    float randomness = 90;
    bool fadeOut = true;
};

class Wobble {
public:
    Wobble(Vector3 amount, float seconds, Punch punch);
    /// Draws its directions from the game's random source.
    Wobble(Vector3 strength, float seconds, Shake shake);

    Vector3 offsetAt(float progress) const;

private:
    /// Evenly spaced in time; the first and the last are zero.
    std::vector<Vector3> _turningPoints;
};

} // namespace tidelark
