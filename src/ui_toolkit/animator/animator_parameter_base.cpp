/*
 * Runs each parameter write as a routine that wakes the animator first, and runs a countdown that
 * switches it off again. The two meet in `_switchOff`: an accepted request stops the countdown,
 * and another DisableAnimator call restarts it from the full count.
 */
#include "ui_toolkit/animator/animator_parameter_base.h"

#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/scene/node.h"

namespace tidelark {

DESCRIBE(AnimatorParameterBase, Component) {
    FIELDS(animator, waitFrames);
    METHOD(DisableAnimator);
}

void AnimatorParameterBase::setTrigger(AnimationId parameter) {
    request({this, [=, this] { animator->setTrigger(parameter); }});
}

void AnimatorParameterBase::setBool(AnimationId parameter, bool value) {
    request({this, [=, this] { animator->setBool(parameter, value); }});
}

void AnimatorParameterBase::setInteger(AnimationId parameter, int value) {
    request({this, [=, this] { animator->setInteger(parameter, value); }});
}

void AnimatorParameterBase::setFloat(AnimationId parameter, float value) {
    request({this, [=, this] { animator->setFloat(parameter, value); }});
}

Routine AnimatorParameterBase::request(Action<> write) {
    if (!alive() || !node()->activeInHierarchy()) co_return;
    // Stopped before the first wait, or a countdown about to end could switch the animator off
    // between the enabling and the write.
    _switchOff.stop();
    co_await endOfFrame();
    animator->enable();
    co_await endOfFrame();
    write();
}

void AnimatorParameterBase::DisableAnimator() {
    _switchOff.stop();
    if (alive() && node()->activeInHierarchy()) _switchOff = switchOffLater();
}

Routine AnimatorParameterBase::switchOffLater() {
    // Qualified because the member `waitFrames` hides the function of the same name.
    co_await tidelark::waitFrames(waitFrames);
    animator->disable();
}

} // namespace tidelark
