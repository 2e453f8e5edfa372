// What a finger does to the interface. An event goes from the node that was hit up to the nearest node with an enabled
// handler of the right kind, and to every such handler on that node.
#pragma once

#include "engine/math/vector.h"
#include "engine/object/object.h"

namespace tidelark {

class Node;

enum class PointerButton { Primary, Secondary, Middle };

/// Positions are screen pixels from the bottom left corner.
struct PointerEvent {
    int pointerId = 0;
    PointerButton button = PointerButton::Primary;
    Vector2 position{};
    Vector2 pressPosition{};
    /// The way moved since the last frame.
    Vector2 delta{};
    /// In notches, for the wheel only.
    Vector2 wheel{};
    /// What was hit when the finger came down.
    Handle<Node> target;
};

class PressHandler {
public:
    /// When false, presses go on to the nodes above.
    virtual bool acceptsPresses() const { return true; }
    virtual void onPointerDown(const PointerEvent& event) {}
    /// Follows every down: when the finger lifts, when the touch is cancelled, or when it becomes another node's drag.
    virtual void onPointerUp(const PointerEvent& event) {}
    /// After the up, when the finger lifted on the node that it pressed.
    virtual void onPointerClick(const PointerEvent& event) {}
    /// The finger left the node, or came back, while still down.
    virtual void onPointerExit(const PointerEvent& event) {}
    virtual void onPointerEnter(const PointerEvent& event) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// A finger came down on the node or below it. True uses the touch up: it may still drag, but it presses nothing.
    virtual bool catchesTouch(const PointerEvent& event) { return false; }
    /// Asked once the finger has moved a little. A drag that it declines goes on to the nodes above.
    virtual bool acceptsDrag(const PointerEvent& event) const { return true; }
    virtual void onDragBegin(const PointerEvent& event) {}
    /// In each frame in which the finger has moved.
    virtual void onDrag(const PointerEvent& event) {}
    virtual void onDragEnd(const PointerEvent& event) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void onWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

} // namespace tidelark
