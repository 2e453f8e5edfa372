// Turns the entry of an animator's state into wired events: a behaviour on the state tells the reporter on the
// animator's node, which tells the messengers on that node's children.
#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

namespace tidelark {

class StateEnteredMessenger : public Component {
public:
    struct MessageGroup {
        float DelayTime = 0;
        Event<> Messages;
    };

    /// In these states it counts as entered, and in any other as exited.
    std::vector<std::string> activeStates;
    std::vector<MessageGroup> stateEnteredMessages;
    std::vector<MessageGroup> stateExitedMessages;

    /// Ignores a repeat of the last state.
    void StateChanged(const std::string& newState);
    void ForceEnterState(const std::string& newState) { CheckStateNames(newState); }
    void CheckStateNames(const std::string& newState);
    /// Each first drops the messages that are still waiting.
    void SendStateEnteredMessages() { send(stateEnteredMessages); }
    void SendStateExitedMessages() { send(stateExitedMessages); }

private:
    void send(const std::vector<MessageGroup>& groups);

    std::optional<std::string> lastState;
};

class StateEnteredReporter : public Component {
public:
    /// Relays to that reporter's children in place of its own.
    Handle<StateEnteredReporter> reportInsteadTo;
    std::string currentState;

    void StateChanged(const std::string& newState);
};

class StateEnteredReporterBehaviour : public StateBehaviour {
public:
    std::string stateName;

    void onStateEnter(Animator& animator, const AnimatorStateInfo&) override;
};

} // namespace tidelark
