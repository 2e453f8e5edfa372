/*
 * Describes the pointer event and the touch areas, each relay listing just the events that it adds
 * to `TouchArea`.
 */
#include "engine/ui/pointer/touch_area.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(PointerEvent) {
    FIELDS(pointerId, position, pressPosition, delta, wheel, target);
    COPIED_WHOLE();
}

DESCRIBE(TouchArea, UiComponent) {
    FIELD(reach);
}

DESCRIBE(PressRelay, TouchArea) {
    FIELDS(onDown, onUp, onClick, onExit);
}

DESCRIBE(DragRelay, TouchArea) {
    FIELDS(onBegin, onMove, onEnd);
}

} // namespace tidelark
