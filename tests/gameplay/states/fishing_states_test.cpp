/*
 * Runs the fishing states against bare screens to check what happens when a state is left,
 * cancelled or restarted around the loading of its screen. Each test first defines a scene under
 * the name that the state loads, then enters the state and runs frames or seconds. The outcome is
 * read from the screen's IsShowing flag, from whether a screen exists at all, or from the state
 * itself.
 */
#include "gameplay/states/bite_state.h"
#include "gameplay/states/cast_state.h"
#include "gameplay/states/empty_state.h"
#include "gameplay/states/fish_caught_state.h"
#include "gameplay/states/ready_state.h"
#include "gameplay/states/reel_state.h"
#include "screens/fishing/bite/ui_bite_controller.h"
#include "screens/fishing/caught/ui_fish_caught_controller.h"
#include "screens/fishing/ready/ui_ready_controller.h"
#include "screens/fishing/reel/ui_reel_controller.h"
#include "tests/gameplay/gameplay_test.h"

namespace tidelark {
namespace {

/// A screen that does nothing but say whether it is showing.
template <class Controller>
struct BareScreen : Controller {
    // The controller's own lifecycle work is emptied, so the screen can exist without the data and
    // nodes of the real one.
    void onCreate() override {}
    void onEnable() override {}
    void onStart() override {}
    void onUpdate() override {}
    void onDisable() override {}
    void onDestroy() override {}
    Task<> SetupAsync(Ref<ISetupData>) override { co_return; }
    Task<> ShowAsync() override { return setShowing(true); }
    Task<> DismissAsync() override { return setShowing(false); }

    Task<> setShowing(bool showing) {
        this->IsShowing = showing;
        co_return;
    }
};

/// Skips the server, and gives up waiting for it when told to, as a duel's catch does when time runs out.
struct UnansweredCatch : FishCaughtState {
    using FishCaughtState::cancelShowUI;
    // The wait is started but not awaited, so the test can leave or cancel while it is still under
    // way.
    void OnEnterState() override { showUIWhenReady().done(); }
};

class FishingStatesTest : public GameplayTest {
protected:
    // The node is created dormant so that the component is in place before the node wakes. Lookups
    // by Controller find it, since BareScreen derives from that type.
    template <class Controller>
    static void defineScreen(const std::string& name) {
        Scenes::define(name, [] {
            const auto root = Node::createDormant("Screen");
            root->addComponent<BareScreen<Controller>>();
            return std::vector{root};
        });
    }
    static void leave() { machine()->CreateAndSetGameState<EmptyState>(); }

    // The state is left in the same frame in which ShowUI() was called, before the load can
    // finish. The five frames then let it finish: the screen must exist exactly once, yet stay
    // hidden.
    template <class State, class Controller>
    void expectKeptButHiddenWhenLeftEarly(const std::string& screenName) {
        SCOPED_TRACE(screenName);
        defineScreen<Controller>(screenName);
        machine()->CreateAndSetGameState<State>()->ShowUI().done();
        leave();
        runFrames(5);
        ASSERT_EQ(findComponents<Controller>().size(), 1u);
        EXPECT_FALSE(findComponent<Controller>()->IsShowing);
    }
};

TEST_F(FishingStatesTest, AStateLeftWhileItsScreenLoadsDoesNotShowIt) {
    machine()->CreateGameState<CastState>();
    expectKeptButHiddenWhenLeftEarly<BiteState, UIBiteController>("ui_bite_state");
    expectKeptButHiddenWhenLeftEarly<ReelState, UIReelController>("ui_reel_state");
    expectKeptButHiddenWhenLeftEarly<UnansweredCatch, UIFishCaughtController>("ui_fish_caught_state");

    defineScreen<UIReadyController>("ui_ready_state");
    // ReadyState loads its screen on entry, so there is no call to ShowUI() here.
    machine()->CreateAndSetGameState<ReadyState>();
    leave();
    runFrames(5);
    EXPECT_FALSE(findComponent<UIReadyController>()->IsShowing);
}

// Unlike a state that is left, this one stays current and valid; the cancelled wait must end
// before a screen is even created.
TEST_F(FishingStatesTest, ACancelledWaitForTheServerShowsNoCatch) {
    defineScreen<UIFishCaughtController>("ui_fish_caught_state");
    const auto caught = machine()->CreateAndSetGameState<UnansweredCatch>();
    caught->cancelShowUI();
    runFrames(5);
    EXPECT_TRUE(caught->isValid());
    EXPECT_FALSE(findComponent<UIFishCaughtController>());
}

// The second round starts 3.9 seconds into the first countdown, stops it and waits ten seconds,
// longer than a whole countdown. The state must still be incomplete 3.9 seconds after the new
// result, so neither the old remainder nor the pause counts. The last 0.2 seconds bring the total
// to 4.1, and the fish escapes.
TEST_F(FishingStatesTest, ARecastGivesFourNewSecondsFromItsResult) {
    defineScreen<UIBiteController>("ui_bite_state");
    machine()->CreateGameState<CastState>();
    const auto bite = machine()->CreateAndSetGameState<BiteState>();
    for (const double wait : {0.0, 10.0}) {
        bite->StopFishEscapedTimer();
        runSeconds(wait);
        game()->OnCastResult({});
        runSeconds(3.9);
        EXPECT_FALSE(bite->isComplete());
    }
    EXPECT_TRUE(findComponent<UIBiteController>()->IsShowing);
    runSeconds(0.2);
    EXPECT_TRUE(bite->isComplete() && bite->fishEscaped);
}

} // namespace
} // namespace tidelark
