/*
 * Spreads one trigger over the items below a node by giving each a longer delay than the one
 * before. The manager only hands out the delays; each item runs its own timer and raises its own
 * event.
 */
#include "ui_toolkit/layout/layout_item_event.h"

#include "engine/describe/describe.h"
#include "ui_toolkit/delays/delayed_action_dispatcher.h"

namespace tidelark {

DESCRIBE(LayoutItemEvent, Component) {
    FIELDS(OnEnter, OnExit);
    METHODS(SendEnterMessage, SendExitMessage);
}

DESCRIBE(LayoutItemEventManager, Component) {
    FIELDS(enterDelayIncrement, exitDelayIncrement);
    METHOD(TriggerMessages);
}

void LayoutItemEvent::SendEnterMessage(float incomingDelayTime) {
    DelayedActionDispatcher::start(this, [this] { OnEnter(); }, incomingDelayTime);
}

void LayoutItemEvent::SendExitMessage(float incomingDelayTime) {
    DelayedActionDispatcher::start(this, [this] { OnExit(); }, incomingDelayTime);
}

void LayoutItemEventManager::TriggerMessages(bool enter) {
    float delay = 0;
    for (const auto& item : getComponentsInChildren<LayoutItemEvent>(Include::Inactive)) {
        // Grows before it is used: with 0.1, three items enter after 0.1, 0.2 and 0.3 seconds. An
        // increment of zero gives them all the same delay.
        delay += enter ? enterDelayIncrement : exitDelayIncrement;
        if (enter) item->SendEnterMessage(delay);
        else item->SendExitMessage(delay);
    }
}

} // namespace tidelark
