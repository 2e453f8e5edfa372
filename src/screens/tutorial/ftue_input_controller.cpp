/*
 * Describes the tap controller and the event it fires.
 */
#include "screens/tutorial/ftue_input_controller.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(FTUEInputController, TouchArea) {
    FIELD(eventToTrigger);
}

} // namespace tidelark
