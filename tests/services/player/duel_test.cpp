/*
 * Plays the duel and match services of a client against a scripted server and checks what they
 * send, hold and announce. The usual path is to log in, join the sample match, push match events
 * as the server would, and take the resulting commands off with answer(). A join goes out as a
 * message whose response is pushed back under the request's id, while subscriptions, actions and
 * chat are commands that answer() resolves. answer() throws InvalidOperation when no such command
 * is open, which the tests use to show that nothing was sent. The current session is fetched anew
 * after a push, since an earlier one need not show the result.
 */
#include "connection/config/ostrel_service.h"
#include "core/time/time_util.h"
#include "services/player/h2h/h2h_records.h"
#include "services/player/h2h/h2h_service.h"
#include "services/player/match/match_scorecard.h"
#include "services/player/match/match_service.h"
#include "services/player/match/user_lobby.h"
#include "tests/services/player_session.h"
#include "tests/social/social_services.h"

namespace tidelark {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Options = JoinH2HMatchRequest::H2HMatchOptions;

// "me" stands second, so the local player has index 1 and the opponent index 0. The chat commands
// are expected to name the channel "duel" from here.
constexpr const char* MATCH =
    R"({"id": "m1", "chatChannelId": "duel", "players": [{"userId": "bot:1", "botConfig": {}}, {"userId": "me"}]})";

// What H2HService asks of the rest of the game. The locations 1 and 2 bound what a join may offer
// as eligibleLocations, and the chat resets are counted for the quick chat test.
struct DuelSurroundings : IH2HServiceSetupData {
    std::vector<int> getFullyDownloadedUserLocations() const override { return {1, 2}; }
    void resetChatMessageHistory() override { ++chatResets; }
    int chatResets = 0;
};

class Duels : public WithSocialServices<PlayerSession> {
protected:
    // The base's services are kept, since the override would otherwise drop them. H2HService takes
    // `game`, so that member must be set before this runs.
    void addServices() override {
        WithSocialServices::addServices();
        add<OstrelServiceApi, OstrelService>();
        matches = add<MatchServiceApi, MatchService>();
        duels = add<H2HServiceApi, H2HService>(game);
    }

    // Joins and cancels are read from here. At least one message must have been sent, since back()
    // needs an element.
    Json lastSent() { return frames("EncapsulatedMessage").back()["payload"]; }
    // `members` is spliced in as bare JSON members, with no braces round them, so a caller can
    // give either a "matchInfo" or an "exception". The id is printed as JSON, which puts a string
    // id in quotes.
    void answerJoin(std::string_view members, const Json& requestId) {
        push(fmt::format(R"({{"topic": "h2h", "requestId": {}, {}, "type": "JoinH2HMatchResponse"}})",
                         requestId.toString(), members));
    }
    // Needs a login first. The response takes its id from lastSent(), so nothing else may be sent
    // between the join and its answer. The match info makes the service subscribe to the match,
    // and answering that command completes the join.
    void joinDuel() {
        duels->joinMatch({}).done();
        answerJoin(fmt::format(R"("matchInfo": {})", MATCH), lastSent()["id"]);
        answer("StartMatchSubscriptionCommand");
    }
    /// Events without a "matchId" belong to the sample match.
    void pushEvents(std::string_view list) {
        // The brackets turn one event, or several parted by commas, into an array, so one message
        // can carry a whole batch.
        Json events = Json::parse(fmt::format("[{}]", list));
        for (Json& event : events.elements())
            if (!event.contains("matchId")) event.set("matchId", "m1");
        push(Json::object({{"topic", "match"}, {"events", events}, {"type", "MatchEventsMessage"}}).toString());
    }
    /// The duel m1, the player's active match, left after its start, as going to the lures does.
    void leaveADuelInItsMiddle() {
        // The two records are tied by the token "t": h2h names it as the active match, and the
        // ticket under it in activeMatches gives the matchId m1. resumeMatch() needs both to find
        // the duel.
        logIn(R"({"h2h": {"activeMatch": {"matchToken": "t"}},
                  "match": {"activeMatches": {"t": {"matchId": "m1", "matchParams": {}}}}})");
        joinDuel();
        // The start makes the service join the chat, so that command must be answered before
        // leaveChat() has a chat to stop.
        pushEvents(R"({"type": "H2HMatchStartedEvent"})");
        answer("StartChatChannelSubscriptionCommand");
        duels->leaveChat(duels->getCurrentMatchSession());
        answer("StopChatChannelSubscriptionCommand");
    }
    void pushKept(const char* userId, const char* fishId, int points) {
        pushEvents(
            fmt::format(R"({{"userId": "{}", "fishRecord": {{"castResult": {{"fishId": "{}"}}, "totalPoints": {}}},
                                   "type": "H2HPlayerKeptFishEvent"}})",
                        userId, fishId, points));
    }

    // Shared with H2HService, so the test can read chatResets while the service adds to it.
    Ref<DuelSurroundings> game = makeRef<DuelSurroundings>();
    Handle<MatchService> matches;
    Handle<H2HService> duels;
};

// Holds a join open through a refused rematch, a cancel and a response meant for another request,
// then shows that its own failure frees the way for the next join.
TEST_F(Duels, OneJoinAtATimeEndsOnlyWithItsOwnResponse) {
    logIn();
    // Location 3 is not among the downloaded ones, so the request falls back to the whole list,
    // [1, 2]. The last join forces 1, which is downloaded, and so sends [1].
    const auto join = duels->joinMatch(makeRef<Options>(Options{.forceLocation = 3}));
    const Json request = lastSent();
    EXPECT_THAT(request["eligibleLocations"], IsJson("[1, 2]"));
    EXPECT_EQ(request["allowBot"], true);
    EXPECT_FALSE(request.contains("matchIdForRematch") || request.contains("userLobbyId"));
    EXPECT_THAT(duels->rematch("m0"), IsRejectedWith("Match join already in progress"));

    // Cancelling just sends a request. The join stays pending until the server answers it under
    // the join's own id.
    duels->cancelMatch();
    EXPECT_EQ(lastSent()["type"], "CancelH2HMatchRequest");
    answerJoin(R"("exception": {"errorCode": "CANCELLED"})", "another");
    EXPECT_TRUE(join.isPending());
    answerJoin(R"("exception": {"errorCode": "CANCELLED"})", request["id"]);
    EXPECT_EQ(join.error().as<ServiceApiException>()->errorCode, "CANCELLED");

    duels->joinMatch(makeRef<Options>(Options{.forceLocation = 1})).done();
    EXPECT_THAT(lastSent()["eligibleLocations"], IsJson("[1]"));
}

// Follows one duel through connection, choice of fish, catches and result, and then checks that
// the ended session no longer changes.
TEST_F(Duels, ADuelRunsFromTheChoiceOfFishToItsResult) {
    logIn();
    const auto updates = record<H2HMatchSessionUpdatedEvent>();
    joinDuel();
    const auto first = duels->getCurrentMatchSession();
    EXPECT_TRUE(first->isOpponentABot && first->localPlayerIndex == 1 && first->getUserId(0) == "bot:1");
    EXPECT_THAT(duels->joinMatch({}), IsRejectedWith("There is already a session in progress!"));
    // The second event ends a match other than m1, so it must not end this duel, which goes on
    // below.
    pushEvents(R"({"userId": "me", "connected": true, "type": "UserConnectionStatusEvent"},
                  {"matchId": "other", "type": "H2HMatchCompleteEvent"})");
    EXPECT_EQ(updates->size(), 1u);

    pushEvents(R"({"type": "H2HMatchStartedEvent"})");
    duels->sendSelectFishAction("perch").done();
    Json action = answer("ProcessUserMatchActionCommand")["action"];
    // The time of creation differs from run to run. remove() shows that it was there, and the rest
    // can then be compared exactly.
    EXPECT_TRUE(action.remove("createdTime"));
    EXPECT_THAT(action, IsJson(R"({"matchId": "m1", "userId": "me", "fishId": "perch", "type": "SelectFishAction"})"));
    // The player chose perch, so of the two targets pike is left as the opponent's. The second
    // event also brings 7 points for pike, from before the catches pushed below.
    pushEvents(R"(
        {"playerFishSelections": {"me": "perch"}, "targetFishIds": ["pike", "perch"], "type": "H2HSelectFishCompleteEvent"},
        {"playerFishRecords": {"me": {"pike": {"totalPoints": 7}}}, "type": "H2HCatchFishStartedEvent"})");
    EXPECT_EQ(updates->back().matchSession->opponentAssignedTargetFishId, "pike");

    // The best catch of a fish counts, not the sum or the latest: perch stays at 40 after 25 more.
    // Roach is no target, so its 99 points are dropped, and pike keeps the 7 from the start of the
    // catching.
    pushKept("me", "perch", 40);
    pushKept("me", "perch", 25);
    pushKept("me", "roach", 99);
    pushKept("bot:1", "pike", 60);
    EXPECT_THAT(duels->getCurrentMatchSession()->getFishScores("me"), ElementsAre(Pair("pike", 7), Pair("perch", 40)));

    // The winner comes first in the results. The DISCONNECTED status of the other player is what
    // makes forfeitUserId "bot:1".
    pushEvents(R"({"results": [{"userId": "me"}, {"userId": "bot:1", "matchStatus": "DISCONNECTED"}],
                   "finalStatus": "TIME_EXPIRED", "type": "H2HMatchCompleteEvent"})");
    const auto last = duels->getCurrentMatchSession();
    EXPECT_TRUE(last->didLocalUserWinMatch() && last->forfeitUserId == "bot:1");
    // The session from the join sees the end event as well, but its winningUserId stays empty. The
    // result has to be read from the session fetched after the end.
    EXPECT_TRUE(first->matchCompleteEvent() && first->winningUserId.empty());
    EXPECT_EQ(answer("StopMatchSubscriptionCommand")["matchId"], "m1");
    // A second end and a late catch change nothing.
    const auto updatesAtTheEnd = updates->size();
    // This end names the bot as the winner, and the catch after it would lift the bot's pike from
    // 60 to 500. Neither may raise an update once the first end is in.
    pushEvents(R"({"results": [{"userId": "bot:1"}, {"userId": "me", "matchStatus": "ELIMINATED"}],
                   "type": "H2HMatchCompleteEvent"})");
    pushKept("bot:1", "pike", 500);
    EXPECT_EQ(updates->size(), updatesAtTheEnd);
    EXPECT_TRUE(duels->getCurrentMatchSession()->didLocalUserWinMatch());
    EXPECT_EQ(duels->getCurrentMatchSession()->getFishScores("bot:1").at("pike"), 60);

    // A rematch may begin once the duel is over, yet the old session stays current until the
    // response comes, so its results can still be shown. Actions are refused in the meantime, as
    // that session is no longer active.
    EXPECT_TRUE(duels->rematch("m1").isPending());
    EXPECT_EQ(duels->getCurrentMatchSession(), last);
    EXPECT_THAT(duels->sendClientReadyAction(), IsRejectedWith("No active H2H match session"));
}

// Sends a forfeit, then lets the server report a tie, and leaves the results twice.
TEST_F(Duels, AFinishedDuelJoinsNoChatAndItsResultOverridesALocalForfeit) {
    logIn();
    joinDuel();
    duels->sendForfeitMatchAction().done();
    EXPECT_EQ(answer("ProcessUserMatchActionCommand")["action"]["type"], "UserForfeitMatchAction");
    // Start and end arrive in one message, so the duel is over before its chat would be joined.
    // Neither result has a matchStatus, which makes it a tie in spite of the forfeit sent before.
    pushEvents(R"({"type": "H2HMatchStartedEvent"},
                  {"results": [{"userId": "me"}, {"userId": "bot:1"}], "type": "H2HMatchCompleteEvent"})");
    EXPECT_TRUE(duels->getCurrentMatchSession()->didMatchEndInTie());
    EXPECT_FALSE(duels->getCurrentMatchSession()->chatChannelSubscription);

    // Leaving its results still tells the server, once, so that the next start goes to the lake.
    duels->leaveChat(duels->getCurrentMatchSession());
    // The second call comes while the command of the first is still unanswered, so the once must
    // hold even before the server confirms.
    duels->leaveChat(duels->getCurrentMatchSession());
    EXPECT_EQ(answer("StopChatChannelSubscriptionCommand")["channelId"], "duel");
    EXPECT_THROW(answer("StopChatChannelSubscriptionCommand"), InvalidOperation);
}

// The chat is stopped in mid-duel, the duel ends unseen, and a resume then shows the results.
// Leaving those must send the stop command a second time, although no chat was joined in between.
TEST_F(Duels, ADuelLeftBeforeItsEndStillTellsTheServerWhenItsResultsAreLeft) {
    leaveADuelInItsMiddle();
    constexpr auto end = R"({"results": [{"userId": "bot:1"}, {"userId": "me", "matchStatus": "ELIMINATED"}],
                             "finalStatus": "TIME_EXPIRED", "type": "H2HMatchCompleteEvent"})";
    pushEvents(end);
    answer("StopMatchSubscriptionCommand");

    // The next start shows its results; leaving them lets the start after that go to the lake.
    duels->resumeMatch().done();
    // The held session has ended, so the resume asks for the match again. A duel that still runs
    // is taken up without this command.
    answer("GetMatchInfoCommand", MATCH);
    answer("StartMatchSubscriptionCommand");
    // The subscription replays the log from its start. The doubled braces are for fmt; `end` goes
    // in as an argument, so its own braces stay single.
    pushEvents(fmt::format(R"({{"type": "H2HMatchStartedEvent"}}, {})", end));
    answer("StopMatchSubscriptionCommand");
    duels->leaveChat(duels->getCurrentMatchSession());
    EXPECT_EQ(answer("StopChatChannelSubscriptionCommand")["channelId"], "duel");
}

// Pushes the end twice, once before the match subscription is answered and once as the last entry
// of the log.
TEST_F(Duels, AnEndPushedAheadOfTheResumedDuelsLogWaitsForTheLog) {
    logIn(R"({"h2h": {"activeMatch": {"matchToken": "t"}},
              "match": {"activeMatches": {"t": {"matchId": "m1", "matchParams": {}}}}})");
    constexpr auto end = R"({"results": [{"userId": "me"}, {"userId": "bot:1", "matchStatus": "ELIMINATED"}],
                             "finalStatus": "TIME_EXPIRED", "type": "H2HMatchCompleteEvent"})";
    duels->resumeMatch().done();
    answer("GetMatchInfoCommand", MATCH);
    // Still a subscriber from before the restart, the player hears of the end before the log.
    pushEvents(end);
    // No stop command is open yet, so the early end has not been acted on. Had it closed the
    // session, the start and the selection in the log would have come too late to be recorded.
    EXPECT_THROW(answer("StopMatchSubscriptionCommand"), InvalidOperation);
    answer("StartMatchSubscriptionCommand");
    pushEvents(fmt::format(R"({{"type": "H2HMatchStartedEvent"}},
        {{"playerFishSelections": {{"me": "perch"}}, "targetFishIds": ["pike", "perch"],
          "type": "H2HSelectFishCompleteEvent"}}, {})",
                           end));
    const auto session = duels->getCurrentMatchSession();
    EXPECT_TRUE(session->matchStartedEvent() && session->selectedFishCompleteEvent);
    EXPECT_TRUE(session->didLocalUserWinMatch());
    EXPECT_EQ(answer("StopMatchSubscriptionCommand")["matchId"], "m1");
}

// Resumes a duel whose session is still held and running, in contrast to one that ended while the
// player was away.
TEST_F(Duels, ADuelLeftBeforeItsEndIsTakenUpAgainWhereItStands) {
    leaveADuelInItsMiddle();

    // Resolved at once with the match info already held, so no GetMatchInfoCommand goes out.
    const auto resumed = duels->resumeMatch();
    ASSERT_TRUE(resumed.isResolved());
    EXPECT_EQ(resumed.result(), duels->getCurrentMatchSession()->matchInfo);
    EXPECT_THROW(answer("GetMatchInfoCommand"), InvalidOperation);
    // Another duel is no duel to resume, and joins no chat.
    applyDelta(R"({"matchUserData": {"activeMatches": {"t": {"matchId": "m2", "matchParams": {}}}}})");
    // The ticket now points to m2 while the session is still m1. Comparing the two ids keeps the
    // resume from handing back the wrong duel.
    EXPECT_THAT(duels->resumeMatch(), IsRejectedWith("There is already a session in progress!"));
    // Its chat is joined again, and left again with its results, which the server learns of.
    EXPECT_EQ(answer("StartChatChannelSubscriptionCommand")["channelId"], "duel");
    pushEvents(R"({"results": [{"userId": "me"}, {"userId": "bot:1"}], "type": "H2HMatchCompleteEvent"})");
    answer("StopMatchSubscriptionCommand");
    duels->leaveChat(duels->getCurrentMatchSession());
    EXPECT_EQ(answer("StopChatChannelSubscriptionCommand")["channelId"], "duel");
}

// Offers one item from outside the catalogue and one from it, then leaves after the local reply to
// a bot rematch.
TEST_F(Duels, QuickChatSendsOnlyCatalogueItemsWithTheirContext) {
    logIn();
    joinDuel();
    const auto shown = record<H2HChatMessagesUpdatedEvent>();
    pushEvents(R"({"type": "H2HMatchStartedEvent"})");
    answer("StartChatChannelSubscriptionCommand");

    const auto catalogue = duels->getInGameChatData();
    // This emoji is made here and is not in the catalogue, so it must not be sent. The command
    // answered below carries the id of the catalogue's last item.
    duels->sendInGameChatMessage(makeRef<EmojiChatItem>(0, "smile.png"));
    duels->sendInGameChatMessage(catalogue->allowableChatItems.back());
    EXPECT_THAT(answer("SendChatMessageCommand")["metadata"], IsJson(R"({"analyticsContext":
        {"matchId": "m1", "placement": "ingame", "chatId": "emoji-id-1", "chatType": "canned_message"}})"));

    // No chat message is pushed for this: the client itself adds one with the bot as its sender.
    duels->rejectBotRematch();
    settle();
    EXPECT_EQ(shown->back().chatMessages.at(0)->sender->id, "bot:1");
    duels->leaveChat(duels->getCurrentMatchSession());
    answer("StopChatChannelSubscriptionCommand");
    EXPECT_EQ(game->chatResets, 2);
}

// The ticket starts with a token but no matchId. The resume waits through two deltas that do not
// pair it and goes on with the third, which names m1.
TEST_F(Duels, AResumeWaitsUntilItsTicketIsPaired) {
    logIn(R"({"h2h": {"activeMatch": {"matchToken": "t"}}, "match": {"activeMatches": {"t": {"token": "t"}}}})");
    const auto resumed = duels->resumeMatch();
    applyDelta(R"({"wallet": {"virtual": 1}})");
    // This touches the right ticket but still brings no matchId, so a change to the ticket alone
    // must not end the wait.
    applyDelta(R"({"matchUserData": {"activeMatches": {"t": {"matchParams": {"type": "FriendMatchParams"}}}}})");
    EXPECT_TRUE(resumed.isPending());
    applyDelta(R"({"matchUserData": {"activeMatches": {"t": {"matchId": "m1", "matchParams": {}}}}})");
    EXPECT_EQ(answer("GetMatchInfoCommand", MATCH)["matchId"], "m1");
    EXPECT_EQ(duels->getCurrentMatchSession()->matchInfo, resumed.result());
}

// The first delta keeps the ticket and the resume waits; the second removes it, and the resume
// fails.
TEST_F(Duels, AResumeWhoseTicketGoesForgetsTheDuel) {
    logIn(R"({"h2h": {"activeMatch": {"matchToken": "t"}}, "match": {"activeMatches": {"t": {}}}})");
    const auto resumed = duels->resumeMatch();
    applyDelta(R"({"h2HUserData": {"activeMatch": {"matchToken": "t"}, "trophies": 12}})");
    applyDelta(R"({"matchUserData": {}})");
    EXPECT_THAT(resumed, IsRejectedWith("Unknown matchToken"));
    // The failure clears the active match on the client, though no delta did so, and a second
    // resume finds none. The rest of the h2h record stays, here the 12 trophies.
    EXPECT_EQ(user()->h2hUserData->trophies, 12);
    EXPECT_THAT(duels->resumeMatch(), IsRejectedWith("There is no active match to resume"));
}

// Invitations are kept by creator, so a newer lobby from the same friend takes the place of the
// older one.
TEST_F(Duels, EachCreatorHoldsOneInvitation) {
    const auto invites = record<MatchInvitesReceivedEvent>();
    // An empty list and an update without a lobby must both be taken without failing. Together
    // they raise one event.
    push(R"({"topic": "match", "userLobbies": [], "type": "UserLobbyInvitesReceivedMessage"})");
    push(R"({"topic": "match", "type": "UserLobbyUpdatedMessage"})");
    EXPECT_EQ(invites->size(), 1u);

    push(R"({"topic": "match", "type": "UserLobbyInvitesReceivedMessage", "userLobbies": [
        {"id": "l1", "creatorUserId": "a"}, {"id": "l2", "creatorUserId": "b", "type": "FriendMatchLobby"}]})");
    // l3 has the same creator as l1 and replaces it. As a replacement it does not count as new,
    // while the invitation from "b" still does.
    push(R"({"topic": "match", "userLobby": {"id": "l3", "creatorUserId": "a"}, "type": "UserLobbyUpdatedMessage"})");
    EXPECT_EQ(matches->getInviteFromFriend("a")->id, "l3");
    EXPECT_FALSE(matches->getInviteFromFriend("a")->isNew);

    // The invitation stays until the server has answered the rejection, and goes after that.
    matches->rejectMatchInvite("l2").done();
    EXPECT_TRUE(matches->getInviteFromFriend("b")->isNew);
    answer("RejectUserLobbyInviteCommand");
    EXPECT_FALSE(matches->getInviteFromFriend("b"));
}

TEST_F(Duels, TheZeroTrophiesPeriodAnnouncesItsStart) {
    // The setting's value is itself JSON text inside a string, so Json(text).toString() adds the
    // quotes and escapes.
    const auto pushSchedule = [this](const std::string& text) {
        push(fmt::format(R"({{"topic": "ostrel", "ostrelConfigs": {{"zeroTrophiesLostSchedule": {{"stringVal": {}}}}},
                             "type": "OstrelConfigUpdatedMessage"}})",
                         Json(text).toString()));
    };
    const auto updates = record<OstrelUpdatedEvent>();
    // The start lies two seconds ahead, so the push finds the period not yet begun. Running 2.5
    // seconds passes the start with no further push, and the second event is the service's own
    // announcement of it.
    const Instant start = TimeUtil::now() + Duration::fromSeconds(2);
    pushSchedule(fmt::format(R"({{"start": "{}", "end": "{}"}})", start, start + Duration::fromHours(1)));
    EXPECT_FALSE(H2HService::isZeroTrophiesLostInEffect());
    runSeconds(2.5);
    EXPECT_TRUE(H2HService::isZeroTrophiesLostInEffect());
    EXPECT_EQ(updates->size(), 2u);

    // The first text is no JSON, and the second parses but has a start that is no date. The good
    // schedule was in effect before, so a broken one replaces it and ends the period.
    for (const char* broken : {"{", R"({"start": "soon", "end": "2999-01-01"})"}) {
        pushSchedule(broken);
        EXPECT_FALSE(H2HService::isZeroTrophiesLostInEffect());
    }
}

// The first hole is completed with 3 strokes, the second is open with 2. The total is therefore 3,
// while getStrokesOfHoles(2) adds the open hole and gives 5. The current hole is the open one,
// index 1, and a player without a card throws.
TEST(MatchScorecard, TotalsCountCompletedHolesOnly) {
    const auto card = fromJsonText<MatchScorecard>(R"({"playerScorecards": {"a": {"holeScores": [
        {"strokes": 3, "tiebreaker": 1, "holeCompleted": true}, {"strokes": 2, "tiebreaker": 5}]}}})");
    const auto& player = card.playerScorecards.at("a");
    EXPECT_EQ(card.getCurrentHoleIndex("a"), 1);
    EXPECT_EQ(player.getTotalStrokes(), 3);
    EXPECT_EQ(player.getStrokesOfHoles(2), 5);
    EXPECT_FALSE(card.isPlayComplete("a", 2));
    EXPECT_THROW(card.getHoleScore("b", 0), KeyNotFound);
}

} // namespace
} // namespace tidelark
