/*
 * Describes the switch without fields, as its one member is static.
 */
#include "engine/ui/pointer/ui_event_system.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(UIEventSystem, Component) {}

} // namespace tidelark
