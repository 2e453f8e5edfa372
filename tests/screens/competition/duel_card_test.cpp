/*
 * Checks that a duel card shows for a player listed in the match and hides for anyone else, by
 * awaiting setUserId on a card whose session holds two players.
 */
#include "screens/competition/duel/user_card_controller.h"
#include "services/player/h2h/h2h_match_session.h"
#include "services/player/h2h/h2h_records.h"
#include "tests/services/local_game.h"

namespace tidelark {
namespace {

class DuelCardTest : public LocalGame {
protected:
    void SetUp() override {
        LocalGame::SetUp();
        logIn();
        const auto match = makeRef<MatchInfo>();
        match->id = "m1";
        // The order matters: the rival is players[1], which the second test relies on.
        for (const char* id : {"me", "rival"})
            match->players.push_back(makeRef<MatchPlayerInfo>(MatchPlayerInfo{.userId = id}));
        session = makeRef<H2HMatchSession>(match, "me", makeRef<H2HMatchConfig>());
        card = Node::create("Card")->addComponent<UserCardController>();
    }

    Ref<H2HMatchSession> session;
    Handle<UserCardController> card;
};

TEST_F(DuelCardTest, APlayerOutsideTheMatchGetsNoCard) {
    // A stranger has no player info to pass, so the call must finish quietly with null.
    EXPECT_NO_THROW(await(card->setUserId("stranger", session, nullptr)));
    EXPECT_FALSE(card->node()->activeSelf());
}

TEST_F(DuelCardTest, APlayerOfTheMatchGetsTheCard) {
    // Set before the card reads the player, so the card starts from these 40 trophies.
    session->matchInfo->players[1]->h2hStatOverrides = makeRef<H2HStatOverrides>(H2HStatOverrides{.trophies = 40});
    await(card->setUserId("rival", session, session->matchInfo->players[1]));
    EXPECT_TRUE(card->node()->activeSelf());
    EXPECT_EQ(card->startingTrophies, 40);
}

} // namespace
} // namespace tidelark
