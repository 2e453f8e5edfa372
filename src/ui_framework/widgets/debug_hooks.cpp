/*
 * Describes two debugging components and binds logEvent to a function that does nothing.
 */
#include "ui_framework/widgets/debug_hooks.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(EngineEventLogger, Component) {
    FIELDS(loggingEnabled, loggerId);
    METHOD_AS("logEvent", [](EngineEventLogger&) {});
}

DESCRIBE(DebugGesture, Component) {}

} // namespace tidelark
