/*
 * On enable, schedules one delayed call for each element with an active guide, and on disable
 * cancels those still waiting. The disable event then follows, unless DisableWithoutNotification
 * has set its one-time flag.
 */
#include "ui_toolkit/messengers/cascade_event_messenger.h"

#include "engine/describe/describe.h"
#include "ui_toolkit/delays/delayed_action_dispatcher.h"

namespace tidelark {

DESCRIBE(CascadeEventMessengerEnableItem) {
    FIELDS(guideObject, onGuideObjectActive);
}
DESCRIBE(OnCascadeEventMessengerDisable) {
    FIELD(onDisable);
}

DESCRIBE(CascadeEventMessenger, Component) {
    FIELDS(elements, initialDelay, delayIncrement, disableEvent);
    METHOD(DisableWithoutNotification);
}

void CascadeEventMessenger::onEnable() {
    if (initialDelay > 0) DelayedActionDispatcher::start(this, &CascadeEventMessenger::SendEvents, initialDelay);
    else SendEvents();
}

void CascadeEventMessenger::SendEvents() {
    float wait = 0;
    for (size_t index = 0; index < elements.size(); ++index) {
        if (const auto& guide = elements[index].guideObject; !guide || !guide->activeSelf()) continue;
        // Grows only for active guides: with a step of 0.2 and the second of three guides off, the
        // first element fires after 0.2 and the third after 0.4. Guides are checked here, not when
        // the call fires.
        wait += delayIncrement;
        DelayedActionDispatcher::start(this, [this, index] { elements.at(index).onGuideObjectActive(); }, wait);
    }
}

void CascadeEventMessenger::onDisable() {
    DelayedActionDispatcher::cancel(this);
    // The flag is cleared as it is read, so the next ordinary disable raises the event again.
    if (!std::exchange(disableWithoutNotification, false)) disableEvent.onDisable();
}

void CascadeEventMessenger::DisableWithoutNotification() {
    // Set only while active, since a flag with no onDisable to clear it would silence a later one.
    disableWithoutNotification = isActiveAndEnabled();
    disable();
}

} // namespace tidelark
