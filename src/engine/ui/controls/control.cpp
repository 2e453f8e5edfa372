/*
 * Keeps track of a press and of whether the pointer is still inside it, and refreshes the tint and
 * the `whenDisabled` node as these or its own flag change.
 */
#include "engine/ui/controls/control.h"

#include "engine/describe/describe.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace tidelark {

DESCRIBE(Control, TouchArea) {
    FIELD_AS(_interactable, "interactable");
    FIELDS(tinted, pressedTint, disabledTint, whenDisabled);
    METHOD(setInteractable);
}

void Control::setInteractable(bool interactable) {
    _interactable = interactable;
    showState();
}

bool Control::isInteractable() const {
    return _interactable && CanvasGroup::Effect::on(*node()).interactable;
}

void Control::onEnable() {
    TouchArea::onEnable();
    showState();
}

void Control::onDisable() {
    _down = false;
}

void Control::onPointerDown(const PointerEvent&) {
    // A press refused here leaves `_down` false, so sliding out and back in cannot make it look
    // pressed.
    _down = _inside = isInteractable();
    showState();
}

void Control::onPointerUp(const PointerEvent&) {
    _down = false;
    showState();
}

void Control::onPointerExit(const PointerEvent&) {
    _inside = false;
    showState();
}

void Control::onPointerEnter(const PointerEvent&) {
    _inside = true;
    showState();
}

void Control::showState() const {
    // Looks at its own flag alone, so a group that blocks the control does not bring out the
    // disabled tint.
    if (tinted) tinted->tint = !_interactable ? disabledTint : isPressed() ? pressedTint : Color::white;
    if (whenDisabled) whenDisabled->setActive(!_interactable);
}

} // namespace tidelark
