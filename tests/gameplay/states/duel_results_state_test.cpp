/*
 * Checks that the duel results state dismisses a screen only if it is of the requested type and
 * showing, and that the returned task lasts as long as the dismissal. The test holds the dismissal
 * open through a promise and counts how often it was asked for.
 */
#include "gameplay/states/duel/duel_states.h"
#include "tests/gameplay/gameplay_test.h"

namespace tidelark {
namespace {

/// Counts its dismissals, each of which ends when the test opens the gate.
struct GatedScreen : UISceneBase {
    int dismissals = 0;
    Promise<> gate;
    Task<> DismissAsync() override {
        ++dismissals;
        return gate;
    }
};

struct OtherScreen : UISceneBase {};

class DuelResultsStateTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        results = machine()->CreateGameState<DuelMatchResultsState>();
    }

    // Sets the flag directly, so no show has to run first.
    template <class Screen>
    static Handle<Screen> screen(bool showing) {
        const auto made = Node::create("Screen")->addComponent<Screen>();
        made->IsShowing = showing;
        return made;
    }

    Handle<DuelMatchResultsState> results;
};

TEST_F(DuelResultsStateTest, WithoutAShowingScreenOfTheTypeNothingIsDismissed) {
    EXPECT_TRUE(results->dismissIfShowing<GatedScreen>().isResolved());

    screen<OtherScreen>(true);
    EXPECT_TRUE(results->dismissIfShowing<GatedScreen>().isResolved());

    const auto hidden = screen<GatedScreen>(false);
    EXPECT_TRUE(results->dismissIfShowing<GatedScreen>().isResolved());
    EXPECT_EQ(hidden->dismissals, 0);
}

TEST_F(DuelResultsStateTest, AShowingScreenIsDismissedAndWaitedFor) {
    const auto shown = screen<GatedScreen>(true);
    const auto dismissal = results->dismissIfShowing<GatedScreen>();
    EXPECT_EQ(shown->dismissals, 1);
    // Several frames pass to prove that the task waits for the gate and is not finished merely by
    // time.
    runFrames(3);
    EXPECT_TRUE(dismissal.isPending());

    shown->gate.resolve();
    // The waiting task gets a frame in which to resume.
    runFrames(1);
    EXPECT_TRUE(dismissal.isResolved());
}

} // namespace
} // namespace tidelark
