/*
 * Follows a cast from the button press to its end in the cases where no fish can come of it. The
 * fixture plays the driver's part and enters a CastState when the game reports the press, keeping
 * its handle for the tests. A press first goes through a wind-up, so the tests wait before they
 * look at that handle; an ended cast must be aborted, complete and without its lock.
 */
#include "connection/sideband.h"
#include "gameplay/drivers/duel_game_mode_base_driver.h"
#include "gameplay/states/empty_state.h"
#include "gameplay/states/got_away_state.h"
#include "screens/fishing/cast/ui_cast_controller.h"
#include "screens/fishing/cast_request.h"
#include "screens/fishing/got_away/ui_got_away_controller.h"
#include "screens/fishing/ready/ui_ready_controller.h"
#include "tests/gameplay/scene/fishing_scene_test.h"

namespace tidelark {
namespace {

class CastRequest : public FishingSceneTest {
protected:
    void SetUp() override {
        // The base class sets the scene up first, since the connection below needs its game.
        FishingSceneTest::SetUp();
        // As the driver would.
        game()->OnCastButtonPressed.connect(game(), [this] { cast = enter<CastState>(); });
    }

    // The screen gets its ReadyState before the button goes down, as the wind-up is tied to that
    // state.
    void pressCast() {
        await(Scenes::loadAsync("ui_ready_state"));
        const auto screen = findComponent<UIReadyController>();
        screen->SetState(enter<ReadyState>());
        screen->OnCastButtonDown();
    }

    /// The fish service rejects such a cast.
    static void answerWithoutFish() {
        // The results are cleared whenever sideband data arrives, so the cast's answer comes back
        // without a fish. The subscription stays for the rest of the test and covers a later
        // recast as well.
        eventHub().subscribe<SidebandDataUpdatedEvent>(game(),
                                                       [] { loggedInUser()->fishUserData->castResults.reset(); });
    }

    template <class State>
    static void expectAborted(const Handle<State>& state) {
        // An empty handle would mean that no cast was started at all, so the check stops there
        // before the state is read.
        ASSERT_TRUE(state);
        EXPECT_TRUE(state->abort && state->isComplete());
        EXPECT_FALSE(InputLockManager::instance()->hasLock(CAST_LOCK));
    }

    // It stays empty until the game reports a press, so an empty handle is the proof that nothing
    // was cast.
    Handle<CastState> cast;
};

TEST_F(CastRequest, AWindUpThatOutlivesItsReadyStateCastsNothing) {
    pressCast();
    // The ready state is left right after the press, while the wind-up is still running. The three
    // seconds below give it time to end and, if it were going to, to cast.
    enter<EmptyState>();
    runSeconds(3);
    EXPECT_FALSE(cast);
}

TEST_F(CastRequest, ADuelsCastThatCannotNameItsMatchIsNotSentAsOneAtTheLake) {
    // Adding the driver is enough to put the game in duel mode, but no match is set up, so the
    // cast has none to name.
    Node::create("Duel")->addComponent<DuelGameModeBaseDriver>();
    ASSERT_TRUE(game()->isInDuelMode());
    pressCast();
    runSeconds(3);
    expectAborted(cast);
    // An abort alone could also follow a rejected cast. The missing results show that no cast at
    // the lake was answered.
    EXPECT_FALSE(loggedInUser()->fishUserData->castResults);
}

TEST_F(CastRequest, ARejectedCastOrRecastIsAbortedAndLeavesNoLock) {
    answerWithoutFish();
    pressCast();
    runSeconds(3);
    expectAborted(cast);

    // The recast starts from a bite and is rejected by the same subscription. This screen is made
    // on a bare node and was never opened, so its showing flag is set by hand.
    const auto bite = enter<BiteState>();
    const auto screen = Node::create("Cast")->addComponent<UICastController>();
    screen->IsShowing = true;
    await(screen->HandleOnNext());
    expectAborted(bite);
}

TEST_F(CastRequest, ASecondTryWithoutAFishToHookIsAborted) {
    loggedInUser()->wallet->premium = 100;
    await(Scenes::loadAsync("ui_modal_fishGotAway"));
    const auto screen = findComponent<UIGotAwayController>();
    screen->SetState(enter<GotAwayState>());
    screen->OnTryAgain();
    runFrames(5);
    // The handle must be set, so the second try has to get as far as a CastState before it is
    // aborted. A try turned down earlier would fail here.
    expectAborted(cast);
}

} // namespace
} // namespace tidelark
