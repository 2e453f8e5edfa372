/*
 * Connects each listener to the announcer present at its start, and switches the listener's node
 * on or off when a signal comes and the event names match.
 */
#include "ui_toolkit/messengers/ui_event_announcer.h"

#include "engine/describe/describe.h"
#include "engine/scene/node.h"

namespace tidelark {

DESCRIBE(UIEventAnnouncer, Component) {
    FIELD(eventName);
    METHODS(ActivateUI, DeactiveUI);
}

DESCRIBE(UIEventListener, Component) {
    FIELD(eventName);
}

void UIEventListener::onStart() {
    UIEventAnnouncer::Announcer->Activate.connect(this, [this] { follow(true); });
    UIEventAnnouncer::Announcer->Deactivate.connect(this, [this] { follow(false); });
}

void UIEventListener::follow(bool active) {
    // The names are compared at each signal rather than when connecting, so a name changed later
    // takes effect.
    if (const auto& announcer = UIEventAnnouncer::Announcer; announcer && announcer->eventName == eventName)
        node()->setActive(active);
}

} // namespace tidelark
