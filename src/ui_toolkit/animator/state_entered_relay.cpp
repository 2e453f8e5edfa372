/*
 * Filters state names and sends wired messages after their delays. A reporter passes a name along
 * its chain, and the messengers at the end compare it with their own lists. A messenger's entered
 * and exited messages share one queue, so a later send replaces whatever still waits from an
 * earlier one.
 */
#include "ui_toolkit/animator/state_entered_relay.h"

#include "engine/animation/animator.h"
#include "engine/describe/describe.h"
#include "engine/object/containers.h"
#include "ui_toolkit/delays/delayed_action_dispatcher.h"
#include "ui_toolkit/states/scene_node_extensions.h"

namespace tidelark {

DESCRIBE(StateEnteredMessenger::MessageGroup) {
    FIELDS(Messages, DelayTime);
}

DESCRIBE(StateEnteredMessenger, Component) {
    FIELDS(activeStates, stateEnteredMessages, stateExitedMessages);
    METHODS(StateChanged, ForceEnterState, CheckStateNames, SendStateEnteredMessages, SendStateExitedMessages);
}

DESCRIBE(StateEnteredReporter, Component) {
    FIELD(reportInsteadTo);
    METHOD(StateChanged);
}

DESCRIBE(StateEnteredReporterBehaviour, StateBehaviour) {
    FIELD(stateName);
}

void StateEnteredMessenger::StateChanged(const std::string& newState) {
    // `lastState` starts empty, so the first state passes whatever its name. ForceEnterState skips
    // this check and leaves `lastState` as it was.
    if (std::exchange(lastState, newState) != newState) CheckStateNames(newState);
}

void StateEnteredMessenger::CheckStateNames(const std::string& newState) {
    // Without active states a change sends nothing. With "open" and "idle" active, going from one
    // to the other sends the entered messages again, and "closed" sends the exited ones.
    if (!activeStates.empty()) send(contains(activeStates, newState) ? stateEnteredMessages : stateExitedMessages);
}

void StateEnteredMessenger::send(const std::vector<MessageGroup>& groups) {
    DelayedActionDispatcher::cancel(this);
    // The action holds a reference to `groups`, so pass a member vector and not a local one. The
    // index is checked again when the delay ends, as the vector may have shrunk.
    for (size_t index = 0; index < groups.size(); ++index)
        DelayedActionDispatcher::start(
            this, [&groups, index] { groups.at(index).Messages(); }, groups[index].DelayTime);
}

void StateEnteredReporter::StateChanged(const std::string& newState) {
    // A chain that leads back into itself ends before the repeat.
    std::vector<Handle<StateEnteredReporter>> chain{this};
    for (auto next = reportInsteadTo; next && !contains(chain, next); next = next->reportInsteadTo)
        chain.push_back(next);
    // If A reports to B and B back to A, the chain is A, B: both record the state, but just B's
    // children hear of it.
    for (const auto& reporter : chain) reporter->currentState = newState;
    for (const auto& messenger :
         SceneNodeExtensions::GetComponentsInDirectChildren<StateEnteredMessenger>(chain.back()->node()))
        messenger->StateChanged(newState);
}

void StateEnteredReporterBehaviour::onStateEnter(Animator& animator, const AnimatorStateInfo&) {
    if (const auto reporter = animator.getComponent<StateEnteredReporter>()) reporter->StateChanged(stateName);
}

} // namespace tidelark
