/*
 * Turns a node by hand while it spins freely and by a tween while it brakes. Both go through
 * turnTo, which also detects the pegs.
 */
#include "screens/rewards/prize_wheel/wheel_rotor.h"

#include "engine/describe/describe.h"
#include "engine/runtime/frame_time.h"
#include "engine/scene/node.h"

#include <cmath>

namespace tidelark {

DESCRIBE(WheelRotor, Component) {
    FIELDS(slots, topSpeed, speedUpSeconds, brakeSeconds, flapper, onPeg, onLanded);
    METHODS(spin, stopAt, settle);
}

namespace {

constexpr float shortestBrakeDegrees = 200;
constexpr float flapperKickDegrees = 30;
/// How fast the flapper swings back, per second.
constexpr float flapperRecovery = 14;

} // namespace

void WheelRotor::spin() {
    _brake.kill();
    // Drops whole turns, so the angle doesn't grow from spin to spin and lose precision.
    _angle = std::fmod(_angle, 360.0f);
    _speed = 0;
    _turningFreely = true;
}

void WheelRotor::stopAt(int slot) {
    _turningFreely = false;
    const float from = _angle;
    const float rest = -float(slot) * slotAngle();
    // Takes the first angle at least 200 degrees on that puts the slot on top. With 8 slots, slot
    // 2 and from 100, rest is -90, the target 630 and the distance 530.
    const float distance = rest + 360 * std::ceil((from + shortestBrakeDegrees - rest) / 360) - from;
    // The curve's power makes it begin at the wheel's present speed, however far it has to go.
    const float power = std::max(2.0f, _speed * brakeSeconds / distance);
    const auto brake = [this, from, distance, power](float progress) {
        turnTo(from + distance * (1 - std::pow(1 - progress, power)));
    };
    _brake.kill();
    _brake = tweenValue(this, 0.0f, 1, brakeSeconds, brake).ease(Ease::Linear).onComplete(this, [this] { onLanded(); });
}

void WheelRotor::settle() {
    // A wheel already braking keeps its slot.
    if (_turningFreely) stopAt(0);
}

void WheelRotor::onUpdate() {
    const float seconds = Time::deltaTime();
    _flapperAngle *= std::exp(-flapperRecovery * seconds);
    if (_turningFreely) {
        _speed = std::min(topSpeed, _speed + topSpeed * seconds / speedUpSeconds);
        turnTo(_angle + _speed * seconds);
    }
    if (flapper) flapper->setLocalEulerAngles({0, 0, _flapperAngle});
}

void WheelRotor::turnTo(float degrees) {
    // Pegs lie halfway between slots, so with 8 slots the rounded value changes at 22.5 degrees,
    // then 67.5.
    const bool passedPeg = std::lround(degrees / slotAngle()) != std::lround(_angle / slotAngle());
    _angle = degrees;
    node()->setLocalEulerAngles({0, 0, -degrees});
    if (!passedPeg) return;
    _flapperAngle = flapperKickDegrees;
    onPeg();
}

} // namespace tidelark
