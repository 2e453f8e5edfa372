/*
 * Passes a primary click on to `onClick` while the control and its groups allow it.
 */
#include "engine/ui/controls/button.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(Button, Control) {
    FIELD(onClick);
}

void Button::onPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Primary && isInteractable()) onClick();
}

} // namespace tidelark
