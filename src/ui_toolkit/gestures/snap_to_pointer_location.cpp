/*
 * Places the target under a press before it raises pointerDown, so that listeners find it already
 * there.
 */
#include "ui_toolkit/gestures/snap_to_pointer_location.h"

#include "engine/describe/describe.h"
#include "engine/ui/canvas.h"

namespace tidelark {

DESCRIBE(SnapToPointerLocation, Component) {
    FIELDS(targetTransform, canvas, disableOnClick);
    FIELD_AS(pointerDown, "onPointerDown");
    FIELD_AS(pointerUp, "onPointerUp");
    FIELD_AS(pointerClick, "onPointerClick");
}

void SnapToPointerLocation::onEnable() {
    if (!canvas) canvas = getComponentInParent<Canvas>();
}

void SnapToPointerLocation::onPointerDown(const PointerEvent& event) {
    if (!canvas || !targetTransform) return;
    // A position that the canvas cannot map leaves the target where it is, but the event is still
    // raised.
    if (const auto point = canvas->screenToWorld(event.position)) targetTransform->setPosition(*point);
    pointerDown();
}

void SnapToPointerLocation::onPointerClick(const PointerEvent&) {
    pointerClick();
    if (disableOnClick) disable();
}

} // namespace tidelark
