/*
 * Keeps one on/off state and raises different events for a state set by code and for a flip.
 */
#include "screens/menu/settings/on_off_toggle_controller.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(OnOffToggleController, Component) {
    FIELDS(onToggleOn, onToggleOff, onToggleOnOff);
    METHODS(setState, toggle);
}

void OnOffToggleController::setState(bool onOff) {
    isOn = onOff;
    (isOn ? onToggleOn : onToggleOff)();
    // Set last, so a toggle() called from a listener during the first setState is still ignored.
    initialized = true;
}

void OnOffToggleController::toggle() {
    if (!initialized) return;
    isOn = !isOn;
    onToggleOnOff(isOn);
}

} // namespace tidelark
