/*
 * Describes two components that each expose one method, which passes the call on to one event.
 */
#include "ui_toolkit/messengers/relays.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(ActionRelay, Component) {
    FIELD(onMessage);
    METHOD(relayMessage);
}

DESCRIBE(AnimationEventReporter, Component) {
    FIELD(OnAnimationEventTrigger);
    METHOD(OnEventTrigger);
}

} // namespace tidelark
