#include "engine/ui/controls/scroll_motion.h"

#include <algorithm>
#include <cmath>

namespace tidelark {
namespace {

/// Coasting loses all but this share of its speed in a second.
constexpr float speedKeptPerSecond = 0.1f;
constexpr float stopSpeed = 20;
/// In radians a second; the spring is critically damped.
constexpr float springFrequency = 16;
/// The finger's speed is averaged over about this long, so that a pause before lifting it cancels the throw.
constexpr float speedMemory = 0.04f;
constexpr float longestPull = 0.4f;

} // namespace

double ScrollMotion::overshoot() const {
    return offset - std::clamp(offset, 0.0, limit);
}

void ScrollMotion::drag(float distance) {
    _dragged += distance;
    const double before = overshoot();
    offset += distance;
    const double after = overshoot();
    if (!elastic) {
        offset -= after;
    } else if (std::abs(after) > std::abs(before)) {
        const double room = std::max(viewLength * longestPull, 1.0f);
        const double give = 0.5 * std::max(0.0, 1 - std::abs(before) / room);
        offset -= (after - before) * (1 - give);
    }
}

void ScrollMotion::trackDrag(float seconds) {
    if (seconds <= 0) return;
    velocity = std::lerp(_dragged / seconds, velocity, std::exp(-seconds / speedMemory));
    _dragged = 0;
}

void ScrollMotion::coast(float seconds) {
    _dragged = 0;
    if (overshoot() != 0) return elastic ? springBack(seconds) : jumpTo(offset);
    velocity *= std::pow(speedKeptPerSecond, seconds);
    if (std::abs(velocity) < stopSpeed) velocity = 0;
    offset += velocity * seconds;
    if (!elastic && overshoot() != 0) jumpTo(offset);
}

void ScrollMotion::jumpTo(double target) {
    offset = std::clamp(target, 0.0, limit);
    velocity = 0;
}

void ScrollMotion::springBack(float seconds) {
    const double stretch = overshoot();
    const double edge = offset - stretch;
    const double decay = std::exp(-springFrequency * seconds);
    const double push = (velocity + springFrequency * stretch) * seconds;
    offset = edge + (stretch + push) * decay;
    velocity = float((velocity - springFrequency * push) * decay);
    if (std::abs(offset - edge) < 0.25 && std::abs(velocity) < stopSpeed) jumpTo(edge);
}

} // namespace tidelark
