/*
 * Schedules delayed actions that add letters to one string, which then shows what ran and in what
 * order. A live dispatcher must exist first: without one, start returns -1 and the action never
 * runs.
 */
#include "tests/support/engine_test.h"
#include "ui_toolkit/delays/delayed_action_dispatcher.h"

namespace tidelark {
namespace {

using Dispatcher = DelayedActionDispatcher;
using DelayedActionTest = EngineTest;

TEST_F(DelayedActionTest, RunsInOrderOfSchedulingAndSurvivesWhatTheActionsDo) {
    const auto owner = Node::create("Owner")->addComponent<Component>();
    const auto gone = Node::create("Gone")->addComponent<Component>();
    std::string calls;
    EXPECT_EQ(Dispatcher::start(owner, [&] { calls += "x"; }, 0), -1);

    Node::create("Delays")->addComponent<Dispatcher>();
    Node::create("Second")->addComponent<Dispatcher>()->destroyNow();
    // Cancelling from inside an action drops the owner's later one at 2, but not those already due
    // in this frame, so b still runs.
    Dispatcher::start(owner, [&] { calls += "a", Dispatcher::cancel(owner); }, 1);
    Dispatcher::start(owner, [] { throw std::runtime_error("late"); }, 1);
    Dispatcher::start(gone, [&] { calls += "x"; }, 1);
    // A negative delay is due in the next frame; c, scheduled during that frame, waits for the one
    // after.
    Dispatcher::start(owner, [&] { calls += "b", Dispatcher::start(owner, [&] { calls += "c"; }, 0); }, -3);
    Dispatcher::start(owner, [&] { calls += "x"; }, 2);
    gone->destroyNow();
    runFrames();
    EXPECT_EQ(calls, "ab");

    Dispatcher::start(owner, [&] { calls += "d"; }, 0.2f);
    runFrames(11);
    EXPECT_EQ(calls, "abc");
    runFrames();
    EXPECT_EQ(calls, "abcd");
}

} // namespace
} // namespace tidelark
