/*
 * On each entry to the animator state, announces the variant playing now and picks the one for the
 * next entry; on exit, reports the state's hash.
 */
#include "gameplay/states/sync_and_select_sub_animation.h"

#include "engine/animation/animator.h"
#include "engine/describe/describe.h"
#include "engine/math/random.h"

namespace tidelark {

DESCRIBE(SyncAndSelectSubAnimation, StateBehaviour) {
    FIELDS(stateName, numberOfAnimations, parameterSelect, randomize, slaveTriggerName, slaveParameterSelect);
}

void SyncAndSelectSubAnimation::onStateEnter(Animator& animator, const AnimatorStateInfo&) {
    int playing = 0;
    if (numberOfAnimations > 0) {
        // Read before it is overwritten below: the value still there is the variant being entered.
        playing = animator.getInteger(parameterSelect);
        const int candidate = randomize ? randomRange(0, numberOfAnimations) : nextAnimation + 1;
        // With three variants and no randomizing, the choices run 1, 2, 2, since the index is
        // capped at 2.
        nextAnimation = std::min(candidate, numberOfAnimations - 1);
        animator.setInteger(parameterSelect, nextAnimation);
    }
    AnimStarted(slaveTriggerName, slaveParameterSelect, playing);
}

void SyncAndSelectSubAnimation::onStateExit(Animator&, const AnimatorStateInfo& state) {
    AnimFinished(state.fullPathHash);
}

} // namespace tidelark
