// Scrolling along one axis: following a finger, coasting after it and springing back from beyond the ends.
#pragma once

namespace tidelark {

struct ScrollMotion {
    /// How far the content has moved from its start. A double, since a long list outgrows a float's precision.
    double offset = 0;
    /// The largest offset at rest; the smallest is 0.
    double limit = 0;
    /// The length of the viewport, which bounds how far the content can be pulled beyond an end.
    float viewLength = 0;
    /// Units a second.
    float velocity = 0;
    bool elastic = true;

    /// How far `offset` lies outside the limits; negative before the start.
    double overshoot() const;
    bool isAtRest() const { return velocity == 0 && overshoot() == 0; }

    /// Moves with the finger, with growing resistance beyond an end.
    void drag(float distance);
    /// Each frame of a drag: learns the finger's speed from the way it has dragged since the last call.
    void trackDrag(float seconds);
    /// Each frame after a drag.
    void coast(float seconds);
    /// Goes to the nearest offset within the limits and stops there.
    void jumpTo(double target);

private:
    void springBack(float seconds);

    float _dragged = 0;
};

} // namespace tidelark
