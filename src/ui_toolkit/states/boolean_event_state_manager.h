// States that decide which of some boolean messengers are true. An index below zero makes all false.
#pragma once

#include "ui_toolkit/messengers/boolean_event_messenger.h"
#include "ui_toolkit/states/state_switcher.h"

namespace tidelark {

struct BooleanEventStateManagerState {
    std::vector<Handle<BooleanEventMessenger>> BooleanEventMessengers;
    std::string stateName;
    bool allowRefresh = false;
    Event<> onStateActive;
};

class BooleanEventStateManager : public StateSwitcher {
public:
    std::vector<BooleanEventStateManagerState> states;
    std::vector<Handle<BooleanEventMessenger>> messengersInAllStates;
    std::vector<Handle<BooleanEventMessenger>> allMessengers;

    /// Throws for an index past the end.
    void GoToState(int requestedStateIndex) override;
    /// Enters the present state again, whether or not it allows refresh.
    void GoToActiveState() { GoToState(activeState--); }

    void onEnable() override;

private:
    int stateCount() const override { return int(states.size()); }
};

} // namespace tidelark
