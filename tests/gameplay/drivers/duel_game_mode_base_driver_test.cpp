#include "gameplay/drivers/duel_game_mode_base_driver.h"
#include "gameplay/states/duel/duel_states.h"
#include "services/player/h2h/h2h_match_session.h"
#include "services/player/h2h/h2h_records.h"
#include "tests/gameplay/gameplay_test.h"

namespace tidelark {
namespace {

using Lure = DuelGameModeBaseDriver::AutoSelectedLures;
using Choice = DuelGameModeBaseDriver::AutoLureSelect;

struct LakeDriver : DuelGameModeBaseDriver {
    std::string genericFishIdFor(const std::string&) const override { return "generic"; }
};

class DuelDriverTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        driver = Node::create("Duel")->addComponent<LakeDriver>();
        const auto match = makeRef<MatchInfo>();
        match->id = "m1";
        for (const char* id : {"me", "rival"})
            match->players.push_back(makeRef<MatchPlayerInfo>(MatchPlayerInfo{.userId = id}));
        session = makeRef<H2HMatchSession>(match, "me", makeRef<H2HMatchConfig>());
        session->localUsersAssignedTargetFishId = "pike";
        session->opponentAssignedTargetFishId = "perch";
    }

    /// Starts a match fishing with `lure`, then keeps the casts in turn.
    std::string afterCasts(const std::string& lure, const std::vector<std::vector<std::string>>& casts) {
        driver->autoSelectLureState = Choice::WAITING;
        driver->autoSelectLures.clear();
        driver->currentSelectedLureId = lure;
        for (const auto& cast : casts) driver->handleFishCaught(session, cast);
        return driver->currentSelectedLureId;
    }

    Handle<LakeDriver> driver;
    Ref<H2HMatchSession> session;
};

TEST_F(DuelDriverTest, AKeptTargetMovesThePlayerOnToTheNextLureOnce) {
    struct Case {
        const char* lure;
        std::vector<std::vector<std::string>> casts;
        const char* then;
    };
    const Case cases[] = {
        {"pike", {{"pike"}}, "perch"},
        {"perch", {{"perch"}}, "pike"},
        // Both targets in one cast with the own lure: the player has both, so the generic lure follows.
        {"pike", {{"pike", "perch"}}, "generic"},
        {"pike", {{"roach"}}, "pike"},
        // A target caught with the other target's lure counts for nothing.
        {"perch", {{"pike"}}, "perch"},
        // One choice a match: the catch after it changes nothing.
        {"pike", {{"pike"}, {"perch"}}, "perch"},
        {"pike", {{}}, "pike"},
    };
    for (const auto& [lure, casts, then] : cases)
        EXPECT_EQ(afterCasts(lure, casts), then) << lure << " " << casts.size();
}

TEST_F(DuelDriverTest, TheDisplayEndsTheChoiceAndOnlyAWaitingMatchMakesOne) {
    afterCasts("pike", {{"pike"}});
    EXPECT_EQ(driver->autoSelectLureState, Choice::AUTO_SELECTED);
    EXPECT_TRUE(driver->autoSelectLures.contains(Lure::AUTO_SELECTED_LOCAL));
    EXPECT_TRUE(driver->autoSelectLures.contains(Lure::AUTO_SELECTED_OPPONENT));
    driver->autoSelectHandled();
    EXPECT_EQ(driver->autoSelectLureState, Choice::DONE);

    driver->currentSelectedLureId = "perch";
    driver->handleFishCaught(session, {"perch"});
    EXPECT_EQ(driver->currentSelectedLureId, "perch");
    driver->handleFishCaught(nullptr, {"perch"});
    EXPECT_EQ(driver->autoSelectLureState, Choice::DONE);
}

TEST_F(DuelDriverTest, TheLakeAskedForDuringTheMatchupWaitsForTheMatchup) {
    // Its screen, which alone ends it, stays out of the way.
    struct Matchup : DuelMatchupState {
        Task<> OnEnterStateAsync() override { return Task<>::resolved(); }
    };
    const auto matchup = machine()->CreateAndSetGameState<Matchup>(driver);
    // As the navigation bar's lake does, when a screen over the matchup has left the bar up.
    driver->GotoReadyState();
    EXPECT_TRUE(machine()->getCurrentState() == matchup);
}

} // namespace
} // namespace tidelark
