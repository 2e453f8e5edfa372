/*
 * Switches a list of boolean messengers to match the chosen state. Only those in allMessengers are
 * told anything, so one that is listed just in a state is never invoked.
 */
#include "ui_toolkit/states/boolean_event_state_manager.h"

#include "engine/describe/describe.h"
#include "engine/object/containers.h"

namespace tidelark {

DESCRIBE(BooleanEventStateManagerState) {
    FIELDS(BooleanEventMessengers, stateName, allowRefresh, onStateActive);
}

DESCRIBE(BooleanEventStateManager, StateSwitcher) {
    FIELDS(states, messengersInAllStates, allMessengers);
    METHOD(GoToActiveState);
}

void BooleanEventStateManager::GoToState(int requestedStateIndex) {
    const auto* state = requestedStateIndex >= 0 ? &states.at(requestedStateIndex) : nullptr;
    // Entering the present state needs its allowRefresh, and clearing does nothing when no state
    // is active.
    if (state ? requestedStateIndex == activeState && !state->allowRefresh : activeState < 0) return;
    activeState = requestedStateIndex;
    // The state's own event comes before the messengers are told, with activeState already
    // changed.
    if (state) state->onStateActive();
    for (const auto& messenger : allMessengers)
        if (messenger)
            messenger->InvokeEvents(state && (contains(state->BooleanEventMessengers, messenger) ||
                                              contains(messengersInAllStates, messenger)));
}

void BooleanEventStateManager::onEnable() {
    GoToState(activeState);
}

} // namespace tidelark
