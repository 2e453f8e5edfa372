// On a state of an animator controller: chooses which variant of its animation plays next, and says which is playing
// now, so that a second animator can play the matching one.
#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/async/signal.h"

namespace tidelark {

class SyncAndSelectSubAnimation : public StateBehaviour {
public:
    /// Listeners find the behaviour by it.
    std::string stateName;
    int numberOfAnimations = 0;
    /// The integer parameter that selects the variant.
    std::string parameterSelect;
    /// Otherwise the choice climbs to the last variant and stays there.
    bool randomize = false;
    /// The trigger and, unless empty, the integer parameter of the second animator.
    std::string slaveTriggerName;
    std::string slaveParameterSelect;

    /// With those two names and the variant that is playing.
    Signal<std::string, std::string, int> AnimStarted;
    /// With the state's full path hash.
    Signal<int> AnimFinished;

    void onStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void onStateExit(Animator& animator, const AnimatorStateInfo& state) override;

private:
    int nextAnimation = 0;
};

} // namespace tidelark
