/*
 * Adds named operations and signals to the base class's delayed writes, and drives layer weights
 * and an oscillating float. Parameter writes go through the base's request and land later, while
 * layer weights are set on the animator directly. The components that watch a value in onUpdate
 * compare it with the last one they saw, so they act on changes and not in every update.
 */
#include "ui_toolkit/animator/animator_parameter_setter.h"

#include "engine/describe/describe.h"
#include "engine/runtime/frame_time.h"
#include "ui_toolkit/tween/visibility_manager.h"
#include "ui_toolkit/visuals/ui_component_disabler.h"

namespace tidelark {

DESCRIBE(AnimatorParameterSetter, AnimatorParameterBase) {
    FIELDS(parameterToSet, doNotDisableAnimator, visibilityManager, uiComponentDisabler);
    METHODS(SetTrigger, SetBoolTrue, SetBoolFalse, ToggleBool, SetParameterName, SetIntValue, SetFloatValue,
            ChangeIntByValue);
    METHODS(SetAnimator, RequestDisableAnimator, OnDisableComponents, OnEnableComponents);
}

DESCRIBE(AnimatorParameterSetterChildBinder, Component) {
    FIELD(animatorParameterSetter);
}
DESCRIBE(AnimatorLayerWeightSetter, AnimatorParameterBase) {
    FIELDS(setLayerNamed, watchIntNamed, setWeightWhenIntIs);
}
DESCRIBE(AnimatorLayerWeightToggle, Component) {
    FIELDS(animator, layerNames);
}
DESCRIBE(OscillateAnimatorFloat, AnimatorParameterBase) {
    FIELDS(oscillate, minValue, maxValue, seconds, floatName);
}

void AnimatorParameterSetter::onCreate() {
    if (animator) animator->keepStateOnDisable = true;
}

void AnimatorParameterSetter::SetTrigger(const std::string& triggerName) {
    setTrigger(triggerName);
    OnTriggerSet(triggerName);
}

// The signal fires once the request is made, before the write lands, so a listener that reads the
// parameter can still see the old value. ToggleBool goes straight to setBool and raises neither
// signal.
void AnimatorParameterSetter::SetBool(const std::string& boolName, bool trueOrFalse) {
    setBool(boolName, trueOrFalse);
    (trueOrFalse ? OnBoolTrue : OnBoolFalse)(boolName);
}

void AnimatorParameterSetter::SetParameterName(const std::string& parameterName) {
    if (!parameterName.empty()) parameterToSet = parameterName;
}

void AnimatorParameterSetter::RequestDisableAnimator() {
    if (!doNotDisableAnimator) DisableAnimator();
}

void AnimatorParameterSetter::OnDisableComponents() const {
    if (uiComponentDisabler) uiComponentDisabler->disableComponentsRoutine();
}

void AnimatorParameterSetter::OnEnableComponents() const {
    if (uiComponentDisabler) uiComponentDisabler->enableComponents();
}

void AnimatorParameterSetterChildBinder::onCreate() {
    const auto childAnimator = getComponentInChildren<Animator>();
    if (animatorParameterSetter && childAnimator) animatorParameterSetter->SetAnimator(childAnimator);
}

void AnimatorLayerWeightSetter::onUpdate() {
    if (!animator) return;
    const int intValue = getInteger(watchIntNamed);
    // `lastIntValue` starts empty, so the first pass with an animator sets the weight whatever the
    // integer is. With `setWeightWhenIntIs` at 2, a change from 0 to 2 gives weight 1, and from 2
    // to 3 gives 0.
    if (std::exchange(lastIntValue, intValue) != intValue)
        animator->setLayerWeight(animator->layerIndex(setLayerNamed), intValue == setWeightWhenIntIs ? 1 : 0);
}

void AnimatorLayerWeightToggle::setWeights(float weight) const {
    if (!animator) return;
    for (const auto& name : layerNames) animator->setLayerWeight(animator->layerIndex(name), weight);
}

void OscillateAnimatorFloat::onUpdate() {
    // The exchange records the flag even when nothing is written, so an update that sees
    // `oscillate` off arms the next write.
    if (std::exchange(lastOscillate, oscillate) || !oscillate) return;
    // Half the range, used for both middle and swing: 2 to 6 gives 4 plus 2 times the sine, which
    // stays between 2 and 6.
    const float oscillateRange = (maxValue - minValue) / 2;
    setFloat(floatName, minValue + oscillateRange + oscillateRange * std::sin(Time::time() * 3.3333f * seconds));
}

} // namespace tidelark
