/*
 * Checks which state a fishing mode moves to when the current one ends. The driver's Goto methods
 * are overridden to write a word into a string, so a finished state changes that string and not
 * the machine. The fixture awaits SetupAsync before a test raises the done event. A helper then
 * sets one outcome flag, raises that event for the state component and returns the word written.
 * The last test ends the mode through the manager and looks for states left behind.
 */
#include "gameplay/drivers/fishing_game_mode_base_driver.h"
#include "gameplay/states/bite_state.h"
#include "gameplay/states/cast_state.h"
#include "gameplay/states/empty_state.h"
#include "gameplay/states/fish_gave_up_state.h"
#include "gameplay/states/got_away_state.h"
#include "gameplay/states/ready_state.h"
#include "gameplay/states/reel_state.h"
#include "gameplay/states/set_hook_state.h"
#include "tests/gameplay/gameplay_test.h"

#include <fmt/format.h>

namespace tidelark {
namespace {

/// Says where it would go instead of going there.
struct NotingDriver : FishingGameModeBaseDriver {
    std::string next;

    void GotoReadyState() override { next = "ready"; }
    void GotoCastState() override { next = "cast"; }
    void GotoBiteState() override { next = "bite"; }
    void GotoSetHookState() override { next = "hook"; }
    void GotoReelState() override { next = "reel"; }
    void GotoFishGaveUpState() override { next = "gave up"; }
    void GotoGotAwayState() override { next = "got away"; }
    void GotoFishCaughtState(bool instant, float bonus) override { next = fmt::format("caught {} {}", instant, bonus); }
};

class FishingDriverTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        driver = Node::create("Driver")->addComponent<NotingDriver>();
        await(driver->SetupAsync());
    }

    // Clears the noted word before raising the event, so an empty result means that no Goto method
    // ran. The same component serves later calls, so the flag is put back to false; otherwise an
    // abort set for one check would decide the next.
    template <class State>
    std::string after(bool State::* outcome = nullptr) {
        const auto state = machine()->getComponent<State>();
        if (outcome) (*state).*outcome = true;
        driver->next.clear();
        GameState::doneEvent(state);
        if (outcome) (*state).*outcome = false;
        return driver->next;
    }

    Handle<NotingDriver> driver;
};

TEST_F(FishingDriverTest, ChoosesTheNextStateByTheOutcome) {
    EXPECT_EQ(driver->next, "ready");
    // The bonus is read from the reel state when the fish has given up, hence "caught false 35"
    // below. An instant catch skips reeling and yields 100 instead.
    machine()->getComponent<ReelState>()->reelBonusPercent = 35;

    EXPECT_EQ(after<ReadyState>(), "cast");
    EXPECT_EQ(after<CastState>(), "bite");
    EXPECT_EQ(after<BiteState>(), "hook");
    EXPECT_EQ(after<SetHookState>(), "reel");
    EXPECT_EQ(after<ReelState>(), "gave up");
    EXPECT_EQ(after<FishGaveUpState>(), "caught false 35");
    EXPECT_EQ(after<GotAwayState>(), "ready");
    EXPECT_EQ(after<EmptyState>(), "");

    EXPECT_EQ(after(&CastState::abort), "ready");
    EXPECT_EQ(after(&BiteState::abort), "ready");
    EXPECT_EQ(after(&BiteState::fishEscaped), "got away");
    EXPECT_EQ(after(&BiteState::instantCatch), "caught true 100");
    EXPECT_EQ(after(&ReelState::lineBroke), "got away");
    EXPECT_EQ(after(&GotAwayState::tryAgain), "cast");
}

TEST_F(FishingDriverTest, EndingTheModeDestroysItsStates) {
    EXPECT_TRUE(FishingGameManager::getCurrentGameMode() == driver);
    await(game()->endCurrentGameMode());
    runFrames();
    EXPECT_FALSE(FishingGameManager::getCurrentGameMode());
    // Searches for the base type, so a single surviving state of whatever kind fails the test.
    EXPECT_FALSE(findComponent<GameState>());
}

} // namespace
} // namespace tidelark
