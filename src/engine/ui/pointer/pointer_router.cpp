// Turns the frame's touches into presses, clicks and drags on the interface.
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/runtime/frame_system.h"
#include "engine/ui/pointer/handlers.h"
#include "engine/ui/pointer/hit_test.h"
#include "engine/ui/pointer/pointer_event.h"
#include "engine/ui/pointer/ui_event_system.h"

namespace tidelark {
namespace {

/// How far a finger may wander before it drags, as a share of the screen's shorter side.
constexpr float dragThreshold = 0.02f;

/// One finger, from down to up.
class Gesture {
public:
    explicit Gesture(const Touch& touch)
        : _event{.pointerId = touch.id, .position = touch.position, .pressPosition = touch.position} {}

    // The key by which `route` finds the gesture again.
    int pointerId() const { return _event.pointerId; }

    // The target is set before any handler is asked, since the handlers receive it in the event. A
    // caught touch leaves `_pressed` empty, so no down, up or click follows, but the target stays
    // and can still lead to a drag.
    void begin() {
        _event.target = hitTest(_event.position);
        if (nearestWith<DragHandler>(_event.target, [&](DragHandler& handler) { return handler.catchesTouch(_event); }))
            return;
        _pressed = pressTargetOf(_event.target);
        sendTo(_pressed, &PressHandler::onPointerDown, _event);
    }

    void follow(const Touch& touch) {
        _event.position = touch.position;
        _event.delta = touch.delta;
        if (touch.delta == Vector2(0)) return;
        // Offered ahead of `onDrag`, so the frame that crosses the threshold sends the begin and
        // then the first move, both with the same event.
        if (!_dragOffered && isBeyondThreshold()) offerDrag();
        sendTo(_dragged, &DragHandler::onDrag, _event);
        if (_pressed && std::exchange(_inside, isOverPressed()) != _inside)
            sendTo(_pressed, _inside ? &PressHandler::onPointerEnter : &PressHandler::onPointerExit, _event);
    }

    void end(TouchPhase phase) {
        // Settled before the up is sent, because a handler of the up may move or destroy the node.
        // A cancelled touch gets its up without a click.
        const bool clicks = phase == TouchPhase::Ended && _pressed && isOverPressed();
        sendTo(_pressed, &PressHandler::onPointerUp, _event);
        if (clicks) sendTo(_pressed, &PressHandler::onPointerClick, _event);
        sendTo(_dragged, &DragHandler::onDragEnd, _event);
    }

private:
    // Measured straight from where the finger came down, not along its path. On a screen of 1920
    // by 1080 it must be more than 21.6 pixels away.
    bool isBeyondThreshold() const {
        const float distance = glm::distance(_event.position, _event.pressPosition);
        return distance > dragThreshold * float(std::min(Screen::width(), Screen::height()));
    }

    /// A press shrinks most controls, so a finger that has hardly moved may find itself beside the one it is holding.
    bool isOverPressed() const {
        // `_pressed` must not be empty here, as its root is read below; both callers check it
        // first.
        const auto hit = hitTest(_event.position);
        if (hit && hit->isDescendantOf(_pressed)) return true;
        return !_dragOffered && (!hit || hit->root() == _pressed->root());
    }

    void offerDrag() {
        // Set even if nobody accepts, so a gesture offers its drag once. From then on
        // `isOverPressed` also demands a real hit on the pressed node.
        _dragOffered = true;
        _dragged =
            nearestWith<DragHandler>(_event.target, [&](DragHandler& handler) { return handler.acceptsDrag(_event); });
        // `_pressed` is emptied so that `end` sends neither a second up nor a click. A node that
        // takes both the press and the drag keeps its press.
        if (_dragged && _dragged != _pressed) sendTo(std::exchange(_pressed, {}), &PressHandler::onPointerUp, _event);
        sendTo(_dragged, &DragHandler::onDragBegin, _event);
    }

    PointerEvent _event;
    Handle<Node> _pressed;
    Handle<Node> _dragged;
    bool _inside = true;
    bool _dragOffered = false;
};

thread_local std::vector<Gesture> gestures;

// A touch that begins while input is off gets no gesture, so its later phases find nothing and are
// dropped. The last touch is followed before it ends, which makes the up and the click carry the
// final position.
void route(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && UIEventSystem::acceptsInput()) return gestures.emplace_back(touch).begin();
    const auto gesture = std::ranges::find(gestures, touch.id, &Gesture::pointerId);
    if (gesture == gestures.end()) return;
    gesture->follow(touch);
    if (!touch.isOver()) return;
    gesture->end(touch.phase);
    gestures.erase(gesture);
}

// The wheel needs no gesture: each time, it goes to what lies under the pointer at that moment.
void routeWheel() {
    const Vector2 position = Input::pointerPosition();
    const PointerEvent event{.position = position, .wheel = Input::wheel(), .target = hitTest(position)};
    sendTo(nearestWith<WheelHandler>(event.target), &WheelHandler::onWheel, event);
}

void routeInput() {
    for (const Touch& touch : Input::touches()) route(touch);
    if (Input::wheel() != Vector2(0) && UIEventSystem::acceptsInput()) routeWheel();
}

// The third argument drops open gestures without sending them an up or a drag end.
const FrameSystem pointerSystem(FramePhase::Input, routeInput, [] { gestures = {}; }, 10);

} // namespace
} // namespace tidelark
