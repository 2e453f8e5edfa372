/*
 * Builds small node trees from templates whose events write to a notebook on the root, lets
 * simulated time pass, and compares the letters gathered with the order and count expected. Taking
 * the notes also empties the notebook, so an expectation covers just what was raised since the one
 * before it.
 */
#include "tests/ui_toolkit/wired_test.h"
#include "ui_toolkit/messengers/boolean_event_messenger.h"
#include "ui_toolkit/messengers/cascade_event_messenger.h"
#include "ui_toolkit/messengers/clicks_required_event_messenger.h"
#include "ui_toolkit/messengers/paced_messengers.h"
#include "ui_toolkit/messengers/ui_event_announcer.h"

namespace tidelark {
namespace {

using MessengersTest = WiredTest;

TEST_F(MessengersTest, ACascadeLeavesNoGapForAHiddenElementAndEndsWhenDisabled) {
    const auto cascade = make<CascadeEventMessenger>(R"(
CascadeEventMessenger:
  elements: [[A, note(a)], [B, note(b)], [A, note(c)], [A, note(d)]]
  disableEvent: {onDisable: note(off)}
children: [{name: A}, {name: B, active: false}])");
    // After 25 frames two elements have been noted: B is inactive and uses up no turn, so c
    // follows a directly, and d is still to come.
    runFrames(25);
    EXPECT_EQ(takeNotes(), "ac");
    // The notes are next read at the very end, so a lone "off" proves three things: this stop is
    // silent, the pending d never arrives, and enabling and disabling at once raises the disable
    // event without replaying an element.
    cascade->DisableWithoutNotification();
    runSeconds(1);
    cascade->enable();
    cascade->disable();
    EXPECT_EQ(takeNotes(), "off");
}

TEST_F(MessengersTest, AFlagDropsItsDelayedGroupsOnAChangeAndSurvivesARingOfChildren) {
    const auto flag = make<BooleanEventMessenger>(R"(
BooleanEventMessenger:
  allowRefresh: true
  trueEvents: [{onInvoke: note(t)}, {onInvoke: note(late), delayTime: 1}]
  falseEvents: [{onInvoke: note(f)}]
  childMessengers: [Child]
children: [{name: Child, BooleanEventMessenger: {allowRefresh: true, childMessengers: [root], trueEvents: [{onInvoke: note(c)}]}}])");
    // The true groups give t at once, then the child gives c; its link back to the root must not
    // raise t again. The late group is still waiting out its second when the flag turns false,
    // which drops it, so two seconds later only f has been added.
    flag->InvokeTrueEvents();
    flag->InvokeFalseEvents();
    runSeconds(2);
    EXPECT_EQ(takeNotes(), "tcf");
}

TEST_F(MessengersTest, LoopsAreCountedAndRatesLimited) {
    make<LoopedEventMessenger>("LoopedEventMessenger: {mode: fixedLoopCount, maxLoopDuration: 1, events: note(x)}")
        ->On();
    // Five seconds leave room for more than two loops, so the two notes show that the count ends
    // the run.
    runSeconds(5);
    EXPECT_EQ(takeNotes(), "xx");

    const auto limited = make<RateLimitedEventMessenger>("RateLimitedEventMessenger: {eventMessage: note(y)}");
    // The loop header runs four frames after each call, so the calls fall 0, 4, 8 and 12 frames
    // in, and two of them get through.
    for (int call = 0; call < 4; ++call, runFrames(4)) limited->SendMessages();
    EXPECT_EQ(takeNotes(), "yy");
}

TEST_F(MessengersTest, ClicksCountOnlyInOrder) {
    const auto clicks = make<ClicksRequiredEventMessenger>(
        "ClicksRequiredEventMessenger: {clicksRequired: 3, onFirstClick: note(1), onSubsequentClick: note(2), "
        "onRequiredClicks: note(done), onOrderedClickFail: note(x)}");
    // The 3 that comes too early raises the fail event but does not reset the count: 2 is accepted
    // next, the second 3 completes the set, and 4 raises nothing.
    for (const int number : {1, 3, 2, 3, 4}) clicks->OnOrderedClick(number);
    EXPECT_EQ(takeNotes(), "1x2done");
}

TEST_F(MessengersTest, AListenerFollowsItsAnnouncerAndIsForgottenByItWhenDestroyed) {
    const auto first =
        make<UIEventAnnouncer>("UIEventAnnouncer: shop\nchildren: [{name: Sign, UIEventListener: shop}]");
    runFrames();
    first->DeactiveUI();
    EXPECT_FALSE(child("Sign")->activeSelf());

    // Another announcer exists by the time Sign is destroyed, so the count shows that Sign leaves
    // the one it had joined.
    Node::create("Second")->addComponent<UIEventAnnouncer>();
    child("Sign")->destroyNow();
    EXPECT_EQ(first->Activate.listenerCount(), 0);
}

} // namespace
} // namespace tidelark
