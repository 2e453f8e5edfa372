/*
 * Checks the timing of two animator helpers by running a few frames after each call: one sets
 * parameters on an animator that may be switched off, the other sends messages as states are
 * entered and left.
 */
#include "engine/animation/animator_controller.h"
#include "tests/ui_toolkit/wired_test.h"
#include "ui_toolkit/animator/animator_parameter_setter.h"
#include "ui_toolkit/animator/state_entered_relay.h"

namespace tidelark {
namespace {

using AnimatorHelpersTest = WiredTest;

TEST_F(AnimatorHelpersTest, ARequestWakesTheAnimatorLandsAFrameLaterAndCancelsItsSwitchOff) {
    const auto setter = make<AnimatorParameterSetter>(R"(
Animator: {enabled: false, controller: {parameters: {open: Bool}}}
AnimatorParameterSetter: {animator: root})");
    const auto animator = setter->animator;
    setter->DisableAnimator();
    runFrames(10);
    setter->SetBoolTrue("open");
    runFrames();
    // The animator is awake after one frame, but the parameter is not written until later.
    EXPECT_TRUE(animator->enabled() && !animator->getBool("open"));
    runFrames(30);
    EXPECT_TRUE(animator->enabled() && animator->getBool("open"));

    setter->RequestDisableAnimator();
    runFrames(21);
    // Switching off keeps the parameter as it was set.
    EXPECT_TRUE(!animator->enabled() && animator->getBool("open"));
}

TEST_F(AnimatorHelpersTest, ANewStateDropsTheDelayedMessagesOfTheOneBefore) {
    const auto reporter = make<StateEnteredReporter>(R"(
StateEnteredReporter: {reportInsteadTo: root}
children:
  - StateEnteredMessenger:
      activeStates: [A, B]
      stateEnteredMessages: [{Messages: note(in)}, {Messages: note(late), DelayTime: 1}]
      stateExitedMessages: [{Messages: note(out)}])");
    for (const char* state : {"A", "A", "B", "C"}) {
        reporter->StateChanged(state);
        runFrames(2);
    }
    runSeconds(2);
    // The change to C comes two frames after B, well within the delay of 1, so "late" is dropped
    // for good. C is outside activeStates and gives the one "out".
    EXPECT_EQ(takeNotes(), "ininout");
}

} // namespace
} // namespace tidelark
