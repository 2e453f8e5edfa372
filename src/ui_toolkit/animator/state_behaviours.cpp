// The toolkit's behaviours for the states of animator controllers. Only controllers name them.
#include "engine/animation/state_behaviour.h"
#include "engine/describe/describe.h"
#include "engine/math/random.h"
#include "ui_toolkit/animator/animator_parameter_setter.h"
#include "ui_toolkit/tween/visibility_manager.h"
#include "ui_toolkit/visuals/ui_component_disabler.h"

namespace tidelark {
namespace {

/// For a resting state: switches the animator off a little later, unless a request comes first.
struct AnimatorDisablerBehaviour : StateBehaviour {
    void onStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        if (const auto setter = animator.getComponent<AnimatorParameterSetter>()) setter->RequestDisableAnimator();
    }
};

struct DisableAnimatorBehaviour : StateBehaviour {
    void onStateUpdate(Animator& animator, const AnimatorStateInfo&) override { animator.disable(); }
};

/// For a screen's hidden state. Its first entry is not counted: a screen that starts hidden was never visible.
struct OffStateBehaviour : StateBehaviour {
    bool firstEntry = true;

    void onStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        const auto setter = animator.getComponent<AnimatorParameterSetter>();
        if (setter) setter->OnDisableComponents();
        if (const auto messenger = animator.getComponent<UIComponentDisablerMessenger>())
            messenger->OnDisableComponents();
        if (!firstEntry && setter && setter->visibilityManager) setter->visibilityManager->DecrementVisible();
    }

    void onStateExit(Animator& animator, const AnimatorStateInfo&) override {
        firstEntry = false;
        const auto setter = animator.getComponent<AnimatorParameterSetter>();
        if (setter) setter->OnEnableComponents();
        if (const auto messenger = animator.getComponent<UIComponentDisablerMessenger>())
            messenger->OnEnableComponents();
        if (setter && setter->visibilityManager) setter->visibilityManager->IncrementVisible();
    }
};

/// On a group of states: picks which of them plays, never the same twice running if there is a choice.
struct OnStateEnteredIntRandomizer : StateBehaviour {
    int minValue = 1;
    int maxValue = 3;
    std::string intName = "int Name";
    int previousValue = 0;

    void onGroupEnter(Animator& animator) override {
        int index = minValue;
        if (minValue < maxValue) {
            do index = randomRange(minValue, maxValue + 1);
            while (index == previousValue);
        }
        previousValue = index;
        animator.setInteger(intName, index);
    }
};

} // namespace

DESCRIBE(AnimatorDisablerBehaviour, StateBehaviour) {}
DESCRIBE(DisableAnimatorBehaviour, StateBehaviour) {}
DESCRIBE(OffStateBehaviour, StateBehaviour) {}
DESCRIBE(OnStateEnteredIntRandomizer, StateBehaviour) {
    FIELDS(minValue, maxValue, intName);
}

} // namespace tidelark
