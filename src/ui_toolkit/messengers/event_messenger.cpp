/*
 * Hands each event group to the delayed action dispatcher as a call of its own, with its delay
 * counted from the moment of scheduling rather than from the group before. EnableDisableMessenger
 * cancels whatever is waiting before it sends its disable messages, while EventMessenger cancels
 * nothing, so repeated sends add up.
 */
#include "ui_toolkit/messengers/event_messenger.h"

#include "engine/describe/describe.h"
#include "ui_toolkit/delays/delayed_action_dispatcher.h"

namespace tidelark {

DESCRIBE(EnableEventGroup) {
    FIELDS(delayTime, sendOnEnable);
}
DESCRIBE(EnableDisableMessenger::DisableEventGroup) {
    FIELD(sendOnDisable);
}

DESCRIBE(EventMessenger, Component) {
    FIELD_WITH_ALIAS(events, "enableMessages");
    METHOD(SendMessages);
}

DESCRIBE(EnableDisableMessenger, Component) {
    FIELDS(enableMessages, disableMessages);
    METHODS(FireEnableMessages, FireDisableMessages);
}

namespace {

/// `groups` is a member of `owner`.
void schedule(Component* owner, const std::vector<EnableEventGroup>& groups) {
    // The lambda refers to the list itself, not to a copy, so a temporary list must not be passed
    // in. The index is checked again by at() when the call runs.
    for (size_t index = 0; index < groups.size(); ++index)
        DelayedActionDispatcher::start(
            owner, [&groups, index] { groups.at(index).sendOnEnable(); }, groups[index].delayTime);
}

} // namespace

void EventMessenger::SendMessages() {
    schedule(this, events);
}

void EnableDisableMessenger::FireEnableMessages() {
    schedule(this, enableMessages);
}

void EnableDisableMessenger::FireDisableMessages() {
    DelayedActionDispatcher::cancel(this);
    DelayedActionDispatcher::start(this, &EnableDisableMessenger::sendDisableMessages, 0);
}

void EnableDisableMessenger::onDisable() {
    // Once the application is quitting, a disable sends nothing, and the flag is not set back.
    if (quitting) return;
    // Also drops a waiting FireDisableMessages, which would otherwise send the same messages a
    // second time.
    DelayedActionDispatcher::cancel(this);
    sendDisableMessages();
}

void EnableDisableMessenger::sendDisableMessages() const {
    for (const auto& group : disableMessages) group.sendOnDisable();
}

} // namespace tidelark
