/*
 * Checks how state managers go from one state to another: which nodes they show, what a snap does
 * to a tween under way, and the order of callbacks when leaving a state takes time. The first two
 * cases use components from a template; the last uses a plain object and a consumer that logs its
 * calls.
 */
#include "engine/ui/graphics/image.h"
#include "tests/ui_toolkit/wired_test.h"
#include "ui_toolkit/states/graphic_state_managers.h"
#include "ui_toolkit/states/scene_node_state_manager.h"
#include "ui_toolkit/states/ui_state_transition.h"

namespace tidelark {
namespace {

using StatesTest = WiredTest;

TEST_F(StatesTest, ASwitcherShowsTheNodesOfOneStateAndWraps) {
    const auto switcher = make<SceneNodeStateManager>(R"(
SceneNodeStateManager:
  states: [{enableObjects: [A]}, {enableObjects: [B], onStateActive: note(b)}]
  objectsInAllStates: [C]
children: [{name: A}, {name: B}, {name: C}])");
    // Joins the names of the active children in tree order, so "BC" means that B and C are shown
    // and A is hidden.
    const auto shown = [&] {
        std::string names;
        for (const auto& node : root->children())
            if (node->activeSelf()) names += node->name;
        return names;
    };
    // Going to state 1 twice raises its event once. An index past the end shows just the common C,
    // while -1 hides even that.
    for (const auto& [index, names] : {std::pair{1, "BC"}, {1, "BC"}, {5, "C"}, {-1, ""}}) {
        switcher->GoToState(index);
        EXPECT_EQ(shown(), names);
    }
    EXPECT_EQ(takeNotes(), "b");
    switcher->GoToPreviousState();
    switcher->GoToNextState();
    EXPECT_EQ(shown(), "AC");
    // A random move is expected to leave the current state, and with two states that leaves one
    // choice, so the outcome can be checked exactly.
    switcher->GoToRandomState();
    EXPECT_EQ(shown(), "BC");
}

TEST_F(StatesTest, ASnapEndsTheColourTweenOfTheStateBefore) {
    const auto switcher = make<ColorStateManager>(R"(
Image:
ColorStateManager: {states: [{graphics: [[root, "#FF0000", 1]]}, {graphics: [[root, "#0000FF", 1]]}]})");
    switcher->TweenToState(0);
    runFrames(10);
    // Ten frames in, the tween to red is still running. If the snap left it alive, it would paint
    // over the blue during the next two seconds.
    switcher->SnapToState(1);
    runSeconds(2);
    EXPECT_EQ(root->getComponent<Image>()->color(), Color(0, 0, 1));
}

TEST_F(StatesTest, ACancelledExitEntersItsTargetBeforeTheNextExitBegins) {
    struct Consumer : IUIStateTransition<int> {
        std::string log;
        Promise<> exit;
        void exitState(int from, int to, Promise<> promise) override {
            log += fmt::format("{}>{} ", from, to);
            // Storing the promise without resolving it keeps the exit open. A later exit replaces
            // it, so the test resolves the one for 1>2.
            exit = promise;
        }
        void enterState(int state) override { log += fmt::format("in{} ", state); }
        void cleanupStateTransition() override { log += "clean "; }
    } consumer;
    UIStateTransition<int> transition(consumer);
    // The repeated 1 logs nothing, and the 0 is overtaken by 2 before it gets an exit of its own.
    // The cancelled move is cleaned up and still enters 1, so that the next exit starts from a
    // state that was really entered.
    for (const int state : {1, 1, 0, 2}) transition.setState(state);
    consumer.exit.resolve();
    EXPECT_EQ(consumer.log, "0>1 clean in1 1>2 in2 ");
    EXPECT_FALSE(transition.stateDirty());
}

} // namespace
} // namespace tidelark
