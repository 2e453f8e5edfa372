/*
 * Turns the touches of each frame into begin, update and end events, with _dragging carrying the
 * state between frames. A press or release is reported for a lone finger only, and onUpdate asks
 * mayBegin before it lets a press start a drag.
 */
#include "ui_framework/widgets/input_drag.h"

#include "engine/describe/describe.h"
#include "engine/input/input.h"
#include "engine/object/containers.h"
#include "engine/ui/pointer/hit_test.h"

namespace tidelark {

DESCRIBE(InputDrag, Component) {
    FIELDS(blockingUI, onDragBeginEvent, onDragUpdatedEvent, onDragEndEvent);
    METHOD(reset);
}

std::optional<Vector2> InputDrag::getMousePosition() {
    if (Input::touchCount() != 1) return {};
    return Input::touches().front().position;
}

InputDrag::InteractionState InputDrag::getMouseState() {
    if (Input::touchCount() != 1) return InteractionState::None;
    const Touch& touch = Input::touches().front();
    if (touch.phase == TouchPhase::Began) return InteractionState::Down;
    return touch.isOver() ? InteractionState::Up : InteractionState::None;
}

bool InputDrag::isOverSceneNode(const Handle<Node>& node) {
    const auto position = getMousePosition();
    return position && contains(hitTestAll(*position), node);
}

bool InputDrag::mayBegin() const {
    if (conditionsDelegate && !conditionsDelegate()) return false;
    // The position is present here, because onUpdate asks only after a Down, which takes exactly
    // one touch.
    return !blockingUI || !hitTest(*getMousePosition());
}

void InputDrag::onUpdate() {
    const InteractionState state = getMouseState();
    if (!_dragging && state == InteractionState::Down && mayBegin()) {
        _dragging = true;
        onDragBeginEvent();
    }
    // Two fingers that lift together are never seen as an up.
    if (_dragging && (state == InteractionState::Up || Input::touchCount() == 0)) {
        _dragging = false;
        onDragEndEvent();
    } else if (_dragging) {
        // Raised in the frame of the begin too, and while a second finger is down, when
        // getMousePosition gives nothing.
        onDragUpdatedEvent();
    }
    previousMousePosition = getMousePosition();
}

} // namespace tidelark
