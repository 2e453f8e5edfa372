/*
 * Stores a new state, raises that state's event groups at once or after their delay, then passes
 * the state on to the child messengers. Delayed calls are registered under this component, so a
 * further change or a disable can drop them together.
 */
#include "ui_toolkit/messengers/boolean_event_messenger.h"

#include "engine/describe/describe.h"
#include "engine/tween/tween.h"

namespace tidelark {

DESCRIBE(BooleanEventMessenger::EventGroup) {
    FIELDS(onInvoke, delayTime);
}

DESCRIBE(BooleanEventMessenger, Component) {
    FIELDS(isTrue, allowRefresh, trueEvents, falseEvents, childMessengers);
    METHODS(InvokeEvents, InvokeTrueEvents, InvokeFalseEvents);
}

void BooleanEventMessenger::InvokeEvents(bool invokeState) {
    // A ring of children that all allow refresh comes back here with the same state.
    if (invokeState == isTrue && (!allowRefresh || _visitingChildren)) return;
    killTweens(this);
    // Set before any event or child runs, so that a call coming back with the same state is
    // stopped above unless refresh is allowed.
    isTrue = invokeState;
    const auto& groups = invokeState ? trueEvents : falseEvents;
    for (size_t index = 0; index < groups.size(); ++index) {
        // Holds the member list and an index rather than an element, so a waiting call survives a
        // reallocation of the list; at() throws if the list has become too short.
        const auto invoke = [&groups, index] { groups.at(index).onInvoke(); };
        if (groups[index].delayTime == 0) invoke();
        else realDelayedCall(this, groups[index].delayTime, invoke);
    }

    _visitingChildren = true;
    for (const auto& child : childMessengers)
        if (child) child->InvokeEvents(invokeState);
    _visitingChildren = false;
}

void BooleanEventMessenger::onDisable() {
    killTweens(this);
}

} // namespace tidelark
