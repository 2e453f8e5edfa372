// Turns its node like a fairground wheel: clockwise up to speed, then down to rest with a chosen slot at the top.
// Slot 0 starts at the top, and the others follow it clockwise.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tidelark {

class WheelRotor : public Component {
public:
    int slots = 8;
    /// Degrees a second.
    float topSpeed = 1000;
    float speedUpSeconds = 0.45f;
    float brakeSeconds = 1.15f;
    /// It is knocked aside by the peg between every two slots. Optional.
    Handle<Node> flapper;
    Event<> onPeg, onLanded;

    void spin();
    void stopAt(int slot);
    /// Brings a wheel that was given no slot to rest on any.
    void settle();

    void onUpdate() override;

private:
    float slotAngle() const { return 360.0f / float(slots); }
    void turnTo(float degrees);

    bool _turningFreely = false;
    /// Clockwise.
    float _angle = 0;
    float _speed = 0;
    float _flapperAngle = 0;
    Tween _brake;
};

} // namespace tidelark
