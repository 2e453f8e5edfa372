// Duels on the server: pairing, the phases of a match against a bot, what each side is told, and the reward.
#include "server/game/prepared_player.h"
#include "server/world.h"
#include "tests/server/test_client.h"

#include <set>

namespace tidelark::server {
namespace {

// Runs duels against a server inside the test process and checks them from both ends: the messages
// that a client received and the values that the server stored. A test sends a topic message or a
// command, moves the clock by hand, pumps the sockets so that answers travel, and then reads the
// client's growing message list. The first fixture plays against a bot; those derived from it add
// a second client or start the server with other options. A match goes through joining, choosing a
// fish, being ready, fishing, the end and the claim, and the helpers must be called in that order.
class DuelTest : public ServerTest {
protected:
    void SetUp() override { logInAs("angler"); }

    // Moves the clock in one jump and only then pumps, so that work due by the new time can run
    // and its messages can arrive. Several rounds are needed because an answer may itself cause
    // more traffic. With 0 seconds it is just a pump.
    void pass(double seconds) {
        clock.advance(seconds);
        for (int pump = 0; pump < 4; ++pump) sockets->pump();
    }
    /// A little longer than a player waits for another before a bot comes.
    double botWait() { return double((*host)->world().tables.rules()["duel"]["humanWaitSeconds"].integer()) + 1; }
    // Searches the client's whole history, so counts grow over a test and a check for something
    // new compares with a count taken before. The history starts empty again when a test puts a
    // new client in place of the old one.
    std::vector<Json> messagesOf(std::string_view type) const {
        std::vector<Json> found;
        for (const auto& message : client->messages)
            if (message["type"] == type) found.push_back(message);
        return found;
    }
    /// Every match event received, in order.
    std::vector<Json> events() const {
        // One message can carry several events, so the batches are flattened in the order of
        // arrival. Nothing arrives before the subscription, hence a test subscribes before it asks
        // for the last event: back() on an empty list is undefined.
        std::vector<Json> all;
        for (const auto& batch : messagesOf("MatchEventsMessage"))
            for (const auto& event : batch["events"].items()) all.push_back(event);
        return all;
    }
    std::vector<std::string> eventTypes() const {
        std::vector<std::string> types;
        for (const auto& event : events()) types.emplace_back(event["type"].text());
        return types;
    }
    // Takes the message by value because it adds the topic and an id of its own. The counter goes
    // up before it is used, so the first id is request-1. The answer repeats the id as its
    // requestId.
    void sendTopic(Json message) {
        message["topic"] = "h2h";
        message["id"] = "request-" + std::to_string(++requests);
        client->sendMessage(std::move(message));
        for (int pump = 0; pump < 4; ++pump) sockets->pump();
    }
    /// A join answered with a bot's match; returns the match's description.
    Json joinBot() {
        // The count before the request is what tells this join's answer from those of earlier
        // matches in the same test. Without it a second call could take the first match's answer
        // for its own.
        const auto before = messagesOf("JoinH2HMatchResponse").size();
        sendTopic({{"type", "JoinH2HMatchRequest"},
                   {"allowBot", true},
                   {"eligibleLocations", Json::array({Json(std::int64_t(1))})}});
        // The answer must not come at once: the player first waits for another player. This is why
        // the tutorial's test, whose bot comes immediately, cannot use this helper.
        EXPECT_EQ(messagesOf("JoinH2HMatchResponse").size(), before);
        pass(botWait());
        const auto answers = messagesOf("JoinH2HMatchResponse");
        // EXPECT and not ASSERT, since GoogleTest's fatal assertions work only in functions that
        // return void. A failed join therefore gives a null value, and the tests check for it
        // before they use the match.
        EXPECT_EQ(answers.size(), before + 1);
        return answers.size() == before + 1 ? answers.back()["matchInfo"] : Json();
    }
    /// Chooses the first fish offered and is ready, so that the fishing begins.
    void startFishing(TestClient& someone, const Json& matchId, std::string_view playerId) {
        // Reads the choices from the server's stored match instead of the event log, so it also
        // works for a player who has not subscribed. Against a bot one call begins the fishing;
        // between two players it is called once for each, as both must be ready.
        const auto match = (*host)->world().shared.load("match", matchId.text());
        const auto& fishId = match["options"][playerId].items().at(0);
        // The choice goes before the readiness, as in the game. The answers of both commands are
        // not looked at here, so a refusal shows itself only in what the test checks later.
        someone.run("ProcessUserMatchActionCommand",
                    {{"action", {{"type", "SelectFishAction"}, {"matchId", matchId}, {"fishId", fishId}}}});
        someone.run("ProcessUserMatchActionCommand",
                    {{"action", {{"type", "ClientReadyAction"}, {"matchId", matchId}}}});
        for (int pump = 0; pump < 4; ++pump) sockets->pump();
    }
    /// A match against a bot, played long enough that giving it up still pays.
    Json playedBotMatch() {
        const auto info = joinBot();
        startFishing(*client, info["id"], info["players"].items()[0]["userId"].text());
        // The share is taken of the 90 seconds that a duel's fishing lasts. Were the rule 25
        // percent, this would pass 90 * 25 / 100 = 22.5 seconds. Reading the rule from the tables
        // keeps the tests right when it is changed.
        pass(90.0 * double((*host)->world().tables.rules()["duel"]["forfeitPaysAfterPercent"].integer()) / 100);
        return info;
    }
    // Empty until a test fills it from the match's description, where the player who joined
    // against a bot is the first of the two.
    std::string userId;
    // Shared by sendTopic() and by the send() of the two-player fixture, so that ids do not repeat
    // within a test even when two clients take turns.
    int requests = 0;
};

TEST_F(DuelTest, ABotDuelRunsFromTheJoinToItsReward) {
    const auto info = joinBot();
    ASSERT_FALSE(info.isNull());
    const auto& players = info["players"].items();
    ASSERT_EQ(players.size(), 2u);
    userId = players[0]["userId"].text();
    EXPECT_TRUE(players[1]["botConfig"].isObject());
    EXPECT_EQ(info["locationId"], "location_1");
    const auto& matchId = info["id"];
    // The token joins the two ids with a colon: match m1 and player p1 give m1:p1. It also serves
    // as the key of the player's entry in match.activeMatches.
    EXPECT_EQ(value("h2h.activeMatch.matchToken"), Json(std::string(matchId.text()) + ":" + userId));

    // Nothing is streamed before the subscription, which then brings the whole log.
    EXPECT_TRUE(events().empty());
    succeed("StartMatchSubscriptionCommand", {{"matchId", matchId}});
    EXPECT_EQ(eventTypes(), (std::vector<std::string>{"H2HMatchStartedEvent", "H2HSelectFishStartedEvent"}));
    // Kept as a value, not as a reference: events() builds a new list at each call, and that list
    // is gone at the end of the statement.
    const auto options = events().back()["playerFishOptions"][userId];
    ASSERT_EQ(options.size(), 3u);

    succeed(
        "ProcessUserMatchActionCommand",
        {{"action",
          {{"type", "SelectFishAction"}, {"matchId", matchId}, {"userId", userId}, {"fishId", options.items()[0]}}}});
    const auto chosen = events().back();
    ASSERT_EQ(chosen["type"], "H2HSelectFishCompleteEvent");
    // The chosen fish stand in the order of the match's players, so position 0 is the player's and
    // position 1 the bot's. The bot must not take the fish that the player took.
    EXPECT_EQ(chosen["targetFishIds"].items()[0], options.items()[0]);
    EXPECT_NE(chosen["targetFishIds"].items()[1], options.items()[0]);

    succeed("ProcessUserMatchActionCommand",
            {{"action", {{"type", "ClientReadyAction"}, {"matchId", matchId}, {"userId", userId}}}});
    ASSERT_EQ(events().back()["type"], "H2HCatchFishStartedEvent");

    // The player's cast and kept fish reach the log; so do the bot's.
    succeed("CastCommand",
            {{"locationId", "location_1"},
             {"boosts", Json::array()},
             {"context", {{"type", "H2HCastContext"}, {"lureId", options.items()[0]}, {"matchId", matchId}}}});
    // A fish cannot be kept until its fight could have ended. Without this wait the keep would be
    // refused, as TheDuelsClockEndsOneFightAMatch shows.
    waitOutTheFight();
    succeed("KeepFishCommand", {{"useInstantCatch", false}, {"reelBonus", 100}});
    // Thirty steps of one second instead of one jump, so that whatever plans its next action from
    // the present time gets its turn at each second. The bot needs this to cast and keep a fish.
    for (int second = 0; second < 30; ++second) pass(1);
    std::set<std::string> casters;
    for (const auto& event : events())
        if (event["type"] == "H2HPlayerKeptFishEvent") casters.emplace(event["userId"].text());
    EXPECT_EQ(casters.size(), 2u);

    // With the thirty seconds before, at least 100 seconds have now passed, which is more than the
    // 90 that the fishing lasts. The end must then be the last event of the log.
    for (int second = 0; second < 70; ++second) pass(1);
    const auto end = events().back();
    ASSERT_EQ(end["type"], "H2HMatchCompleteEvent");
    const auto& results = end["results"].items();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_GE(results[0]["score"].integer(), results[1]["score"].integer());

    const auto grants = value("rewards.rewardsToClaim").items();
    // Searches a named list because the result is an iterator into it. On a temporary,
    // std::ranges::find_if would return std::ranges::dangling, which cannot be used.
    const auto duelGrant =
        std::ranges::find_if(grants, [](const Json& grant) { return grant["type"] == "H2HMatchRewardGrant"; });
    ASSERT_NE(duelGrant, grants.end());
    EXPECT_EQ((*duelGrant)["h2HRewardsDefn"]["matchId"], matchId);
    // The test does not fix who wins but reads it from the results, which have the better score
    // first. A win needs the player in first place and the other side eliminated. Equal scores are
    // neither a win nor a loss, so the counter that is looked at must then be 0, and otherwise 1.
    const bool won = results[0]["userId"] == Json(userId) && results[1]["matchStatus"] == "ELIMINATED";
    EXPECT_EQ(number(won ? "h2h.wins" : "h2h.losses"), results[0]["score"] == results[1]["score"] ? 0 : 1);

    // A second end changes nothing, and the claimed reward lets the player go.
    succeed("ClaimRewardGrantsCommand",
            {{"grantIds", Json::array({(*duelGrant)["grantId"]})}, {"grantReason", "h2hMatch"}});
    expectRefused("ClaimRewardGrantsCommand",
                  {{"grantIds", Json::array({(*duelGrant)["grantId"]})}, {"grantReason", "h2hMatch"}});
    // The results are kept for a new start until the player leaves them, as the chat is left.
    succeed("GetMatchInfoCommand", {{"matchId", matchId}});
    EXPECT_FALSE(value("h2h.activeMatch").isNull());
    succeed("StopChatChannelSubscriptionCommand", {{"channelId", info["chatChannelId"]}});
    EXPECT_TRUE(value("h2h.activeMatch").isNull());
}

// A wait is filed under its player's id; its end must not take the player's own tasks with it.
TEST_F(DuelTest, AWaitThatEndsLeavesThePlayersOtherTasks) {
    const std::string me(value("id").text());
    auto& scheduler = (*host)->world().scheduler;
    // Asks the scheduler anew at each call. As a set it drops duplicates, so it tells which kinds
    // of task wait for the player and not how many of each.
    const auto kinds = [&] {
        std::set<std::string> found;
        for (const auto& task : scheduler.pending(me)) found.insert(task.kind);
        return found;
    };
    // The precondition of the whole test: if this task were not there at the start, finding it
    // missing or present later would prove nothing.
    ASSERT_TRUE(kinds().contains("season.tell"));
    sendTopic({{"type", "JoinH2HMatchRequest"}, {"allowBot", true}});
    sendTopic({{"type", "CancelH2HMatchRequest"}});
    // Compared with the exact set, so this checks two things: the cancelled wait's task is gone,
    // and the player's own task is not. After the bot's match below only the second is asked.
    EXPECT_EQ(kinds(), std::set<std::string>{"season.tell"});
    ASSERT_FALSE(joinBot().isNull());
    EXPECT_TRUE(kinds().contains("season.tell"));
}

TEST_F(DuelTest, ACancelledJoinIsAnsweredAndAForfeitEndsTheMatch) {
    sendTopic({{"type", "JoinH2HMatchRequest"}, {"allowBot", true}});
    sendTopic({{"type", "CancelH2HMatchRequest"}});
    auto answers = messagesOf("JoinH2HMatchResponse");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["exception"]["errorCode"], "CANCELLED_MATCH_REQUEST");
    pass(botWait());
    // The time at which a bot would have come has passed and there is still the one answer, so the
    // cancelled wait did not go on in the background.
    EXPECT_EQ(messagesOf("JoinH2HMatchResponse").size(), 1u);

    const auto info = joinBot();
    ASSERT_FALSE(info.isNull());
    userId = info["players"].items()[0]["userId"].text();
    succeed("StartMatchSubscriptionCommand", {{"matchId", info["id"]}});
    succeed("ProcessUserMatchActionCommand",
            {{"action", {{"type", "UserForfeitMatchAction"}, {"matchId", info["id"]}, {"userId", userId}}}});
    const auto end = events().back();
    ASSERT_EQ(end["type"], "H2HMatchCompleteEvent");
    // Whoever gives up is placed last, whatever the scores, so the player is looked for in
    // position 1 here.
    EXPECT_EQ(end["results"].items()[1]["userId"], Json(userId));
    EXPECT_EQ(end["results"].items()[1]["matchStatus"], "FORFEITED");
    EXPECT_EQ(number("h2h.losses"), 1);
}

TEST_F(DuelTest, TwoPlayersAtOneLakeArePairedAndHearEachOther) {
    auto rival = newGuest("rival-token");
    ASSERT_EQ(rival.connect(), "CREATED");
    const std::string rivalId(rival.run("UserLoginCommand").atPath("result.user.id").text());
    const Json join = {{"type", "JoinH2HMatchRequest"}, {"allowBot", true}, {"topic", "h2h"}};
    auto first = join;
    // The ids are set by hand instead of through sendTopic(), so that the test can check that each
    // client gets the answer to its own request and not to the other's.
    first["id"] = "mine";
    client->sendMessage(first);
    for (int pump = 0; pump < 4; ++pump) sockets->pump();
    auto second = join;
    second["id"] = "theirs";
    rival.sendMessage(second);
    for (int pump = 0; pump < 4; ++pump) sockets->pump();
    // Five seconds are less than the wait for a bot, since another test lets six pass without one.
    // So the opponent found here can only be the rival.
    pass(5);

    const auto answerOf = [](const TestClient& someone) {
        for (const auto& message : someone.messages)
            if (message["type"] == "JoinH2HMatchResponse") return message;
        return Json();
    };
    const auto mine = answerOf(*client), theirs = answerOf(rival);
    ASSERT_EQ(mine["requestId"], "mine");
    ASSERT_EQ(theirs["requestId"], "theirs");
    const auto& matchId = mine["matchInfo"]["id"];
    EXPECT_EQ(theirs["matchInfo"]["id"], matchId);
    for (const auto& player : mine["matchInfo"]["players"].items()) EXPECT_TRUE(player["botConfig"].isNull());

    // A message in the match's channel reaches both, its sender too: a phrase or an emoji, with nothing else in it.
    const auto& channelId = mine["matchInfo"]["chatChannelId"];
    // Only the first player subscribes to the channel. The rival does not, and the loop at the end
    // still expects the same two messages for both.
    succeed("StartChatChannelSubscriptionCommand", {{"channelId", channelId}});
    const auto itemPayload = [](Json item) { return Json{{"type", "JsonNodePayload"}, {"messageData", item}}; };
    // Sent with a text and metadata that must not get through. What arrives has just the item's
    // type and id, and metadata that the server made itself, with the phrase's id as its chatId.
    succeed("SendChatMessageCommand",
            {{"channelId", channelId},
             {"payload", itemPayload({{"type", "PreCannedTextChatItem"}, {"id", "chat-text-1"}, {"text", "<b>"}})},
             {"metadata", 7}});
    succeed("SendChatMessageCommand",
            {{"channelId", channelId},
             {"payload", itemPayload({{"type", "EmojiChatItem"}, {"id", 3}, {"imageUrl", "Images/Emoji/sad"}})}});
    // Whatever else a game may send would reach the rival's game as it came, which would fail on what it cannot read.
    for (const Json& payload :
         {Json{{"type", "TextPayload"}, {"text", "Hi"}}, Json(), Json("Hi"),
          itemPayload({{"type", "PreCannedTextChatItem"}, {"id", 7}}),
          itemPayload({{"type", "EmojiChatItem"}, {"id", 2}}), itemPayload({{"type", "GuildUserJoinedChatItem"}})})
        EXPECT_EQ(succeed("SendChatMessageCommand", {{"channelId", channelId}, {"payload", payload}})
                      .atPath("exception.errorCode"),
                  "INVALID_PAYLOAD")
            << payload.dump();
    for (int pump = 0; pump < 4; ++pump) sockets->pump();
    for (const TestClient* someone : {&*client, &rival}) {
        std::vector<Json> heard;
        for (const auto& message : someone->messages)
            if (message["type"] == "ChatChannelUpdatedMessage") heard.push_back(message["messages"].items().at(0));
        // Exactly the two good messages: the six payloads refused above must have reached neither
        // the sender nor the rival.
        ASSERT_EQ(heard.size(), 2);
        EXPECT_EQ(heard[0]["payload"], itemPayload({{"type", "PreCannedTextChatItem"}, {"id", "chat-text-1"}}));
        EXPECT_EQ(heard[0]["metadata"]["analyticsContext"]["chatId"], "chat-text-1");
        EXPECT_EQ(heard[1]["payload"]["messageData"]["imageUrl"], "Images/Emoji/sad");
    }
    EXPECT_NE(rivalId, "");
}

/// Two players at one lake, each with a client of their own.
class TwoPlayerDuelTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        // Must be read before the rival logs in. After that the newest user is the rival, and
        // every check on the first player's values would look at the wrong account.
        me = (*host)->newestUserId();
        rival.emplace(newGuest("rival-token"));
        ASSERT_EQ(rival->connect(), "CREATED");
        rivalId = rival->run("UserLoginCommand").atPath("result.user.id").text();
    }
    // Lets messages travel without moving the clock, so no wait or deadline runs out through it.
    // Time passes in these tests only where pass() or the clock is called.
    void pump() {
        for (int round = 0; round < 6; ++round) sockets->pump();
    }
    // The same as sendTopic() but for either client. It takes its id from the same counter.
    void send(TestClient& someone, Json message) {
        message["topic"] = "h2h";
        message["id"] = "request-" + std::to_string(++requests);
        someone.sendMessage(std::move(message));
        pump();
    }
    static std::vector<Json> received(const TestClient& someone, std::string_view type) {
        std::vector<Json> found;
        for (const auto& message : someone.messages)
            if (message["type"] == type) found.push_back(message);
        return found;
    }
    // Gives a null value when there was no such message, so that a test can check with isNull()
    // that something has not been sent. Reading a member of the result is then a check that fails
    // and not an access out of range.
    static Json last(const TestClient& someone, std::string_view type) {
        const auto all = received(someone, type);
        return all.empty() ? Json() : all.back();
    }
    /// Both join and are paired; returns the match's description as I got it.
    Json pairUp(const Json& join = {{"type", "JoinH2HMatchRequest"}, {"allowBot", true}}) {
        // The same join is sent for both without any time between them, so no bot can step in. The
        // first player asks first. The count taken here shows that the pairing brought exactly one
        // new answer, also when earlier matches left theirs in the list.
        const auto mine = received(*client, "JoinH2HMatchResponse").size();
        send(*client, join);
        send(*rival, join);
        const auto answers = received(*client, "JoinH2HMatchResponse");
        EXPECT_EQ(answers.size(), mine + 1);
        EXPECT_EQ(last(*rival, "JoinH2HMatchResponse")["matchInfo"]["id"], answers.back()["matchInfo"]["id"]);
        return answers.back()["matchInfo"];
    }
    void forfeit(TestClient& someone, const Json& matchId) {
        // Names no user: the server knows the player from the connection. The pump afterwards is
        // for the other client, which must hear of the end although it asked for nothing.
        someone.run("ProcessUserMatchActionCommand",
                    {{"action", {{"type", "UserForfeitMatchAction"}, {"matchId", matchId}}}});
        pump();
    }
    // Reads what the server stores, not what the client was told, so it also works while that
    // player is disconnected.
    Json mine(std::string_view path) { return (*host)->playerValueOf(me, path); }
    Json theirs(std::string_view path) { return (*host)->playerValueOf(rivalId, path); }
    Json rematch(const Json& matchId) { return {{"type", "JoinH2HMatchRequest"}, {"matchIdForRematch", matchId}}; }

    std::string me, rivalId;
    // Optional because it can be made only once the server of SetUp() runs, and because a test
    // replaces it to play a new start of the game: a new client with the same token is the same
    // player with an empty message list.
    std::optional<TestClient> rival;
};

TEST_F(TwoPlayerDuelTest, ARematchIsPlayedWhenBothAskAndEndsWhenOneRefuses) {
    const auto first = pairUp();
    const auto& firstId = first["id"];
    // Asked before the end: the running match is the answer.
    send(*client, rematch(firstId));
    EXPECT_EQ(last(*client, "JoinH2HMatchResponse")["matchInfo"]["id"], firstId);
    forfeit(*client, firstId);

    // Asked, then refused: the asker hears of it, and a later ask of the same match is refused at once.
    const auto answered = received(*client, "JoinH2HMatchResponse").size();
    send(*client, rematch(firstId));
    // A rematch gets no answer until the other player has decided, so the count stays the same.
    // The refusal that follows then answers this waiting request.
    EXPECT_EQ(received(*client, "JoinH2HMatchResponse").size(), answered);
    send(*rival, {{"type", "RejectH2HRematchMatchRequest"}, {"matchId", firstId}});
    const auto status = last(*client, "H2HOpponentRematchStatusMessage");
    EXPECT_EQ(status["status"], "REJECTED");
    EXPECT_EQ(status["userId"], Json(rivalId));
    EXPECT_EQ(status["matchId"], firstId);
    EXPECT_EQ(last(*client, "JoinH2HMatchResponse")["exception"]["errorCode"], "REMATCH_REJECTED");
    send(*client, rematch(firstId));
    EXPECT_EQ(last(*client, "JoinH2HMatchResponse")["exception"]["errorCode"], "REMATCH_REJECTED");
    // Two more answers, both refusals: one for the request that waited and one for the request
    // made after the refusal.
    EXPECT_EQ(received(*client, "JoinH2HMatchResponse").size(), answered + 2);

    // Another match, and both ask: the same two play again at the same lake, and only the new ticket stays.
    const auto second = pairUp();
    forfeit(*rival, second["id"]);
    send(*rival, rematch(second["id"]));
    // The rival has asked, so it is not told of its own wish. This also shows that the refusal of
    // the first match was told to the asker alone.
    EXPECT_TRUE(last(*rival, "H2HOpponentRematchStatusMessage").isNull());
    send(*client, rematch(second["id"]));
    const auto again = last(*client, "JoinH2HMatchResponse")["matchInfo"];
    ASSERT_FALSE(again.isNull());
    EXPECT_NE(again["id"], second["id"]);
    EXPECT_EQ(last(*rival, "JoinH2HMatchResponse")["matchInfo"]["id"], again["id"]);
    EXPECT_EQ(again["locationId"], second["locationId"]);
    // In a rematch the one who asked first is listed first, here the rival, so the order of the
    // players is not carried over from the match before.
    EXPECT_EQ(again["players"].items()[0]["userId"], Json(rivalId));
    EXPECT_EQ(last(*rival, "H2HOpponentRematchStatusMessage")["status"], "ACCEPTED");
    EXPECT_EQ(last(*client, "H2HOpponentRematchStatusMessage")["status"], "ACCEPTED");
    const std::string token(mine("h2h.activeMatch.matchToken").text());
    EXPECT_EQ(mine("match.activeMatches").size(), 1u);
    EXPECT_EQ(mine("match.activeMatches")[token]["matchId"], again["id"]);
    // The old match's reward still waits to be claimed.
    EXPECT_EQ(mine("rewards.rewardsToClaim").size(), 2u);

    // A rematch that nobody answers can be cancelled like any join.
    forfeit(*client, again["id"]);
    send(*client, rematch(again["id"]));
    send(*client, {{"type", "CancelH2HMatchRequest"}});
    EXPECT_EQ(last(*client, "JoinH2HMatchResponse")["exception"]["errorCode"], "CANCELLED_MATCH_REQUEST");
}

// Two players are paired at the highest lake that both asked for, not only when their highest lakes are the same.
TEST_F(TwoPlayerDuelTest, PlayersMeetAtTheHighestLakeTheyShare) {
    const auto levels = [](std::initializer_list<std::int64_t> asked) {
        auto list = Json::array();
        for (const auto level : asked) list.append(Json(level));
        return list;
    };
    // The two lists, 1 and 2 against 3, share nothing, so both must go on waiting. With 1, 2 and 3
    // in the rival's second request they share 1 and 2, and the higher one gives location_2.
    send(*client, {{"type", "JoinH2HMatchRequest"}, {"eligibleLocations", levels({1, 2})}});
    send(*rival, {{"type", "JoinH2HMatchRequest"}, {"eligibleLocations", levels({3})}});
    EXPECT_EQ(last(*rival, "JoinH2HMatchResponse"), Json());
    // The rival takes its first wish back before it asks again. The cancelled request is answered
    // too, so the check at the end must look at the last answer.
    send(*rival, {{"type", "CancelH2HMatchRequest"}});
    send(*rival, {{"type", "JoinH2HMatchRequest"}, {"eligibleLocations", levels({1, 2, 3})}});
    const auto info = last(*client, "JoinH2HMatchResponse")["matchInfo"];
    EXPECT_EQ(info["locationId"], "location_2");
    EXPECT_EQ(last(*rival, "JoinH2HMatchResponse")["matchInfo"]["id"], info["id"]);
}

TEST_F(DuelTest, ABotNeverPlaysAgain) {
    const auto info = joinBot();
    ASSERT_FALSE(info.isNull());
    succeed("ProcessUserMatchActionCommand",
            {{"action", {{"type", "UserForfeitMatchAction"}, {"matchId", info["id"]}}}});
    sendTopic({{"type", "JoinH2HMatchRequest"}, {"matchIdForRematch", info["id"]}});
    EXPECT_EQ(messagesOf("JoinH2HMatchResponse").back()["exception"]["errorCode"], "REMATCH_REJECTED");
}

TEST_F(TwoPlayerDuelTest, ALostLinkHasItsTimeToComeBackAndThenTheMatchIsTheOthers) {
    const auto info = pairUp();
    const auto& matchId = info["id"];
    startFishing(*client, matchId, me);
    startFishing(*rival, matchId, rivalId);
    // Subscribes after the fishing has begun. The log is sent whole, so nothing is missed by it,
    // and the events about the rival's link that follow reach this client.
    client->run("StartMatchSubscriptionCommand", {{"matchId", matchId}});
    const auto statusEvents = [&] {
        std::vector<Json> found;
        for (const auto& batch : received(*client, "MatchEventsMessage"))
            for (const auto& event : batch["events"].items())
                if (event["type"] == "UserConnectionStatusEvent") found.push_back(event);
        return found;
    };

    rival->disconnect();
    pump();
    auto seen = statusEvents();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["userId"], Json(rivalId));
    EXPECT_FALSE(seen[0]["connected"].flag());
    // The deadline is part of the event, 30 seconds after its timestamp. The waits below are
    // chosen around it: 20 seconds are in time and 31 are too late.
    EXPECT_EQ(parseTime(seen[0]["reconnectExpireTime"].text()),
              parseTime(seen[0]["timestamp"].text()) + std::chrono::seconds(30));

    // Back in time: the match goes on.
    pass(20);
    ASSERT_EQ(rival->connect(), "RESUMED");
    pump();
    seen = statusEvents();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[1]["connected"].flag());
    // Now 35 seconds have passed since the link was first lost. If the return had not lifted that
    // first deadline, the match would have ended here with a win.
    pass(15);
    EXPECT_EQ(mine("h2h.wins").integerOr(0), 0);

    // Gone for good: past the time the match is mine.
    rival->disconnect();
    pump();
    // In all 20 + 15 + 31 = 66 seconds have passed, less than the 90 of the fishing. So it is the
    // lost link that ends the match and not the duel's clock.
    pass(31);
    const auto end = last(*client, "MatchEventsMessage")["events"].items().back();
    ASSERT_EQ(end["type"], "H2HMatchCompleteEvent");
    EXPECT_EQ(end["results"].items()[0]["userId"], Json(me));
    EXPECT_EQ(end["results"].items()[1]["matchStatus"], "DISCONNECTED");
    EXPECT_EQ(mine("h2h.wins").integerOr(0), 1);
    EXPECT_EQ(theirs("h2h.losses").integerOr(0), 1);
    // The win's medal and bag are the player's at once; the coins come with the claim.
    EXPECT_EQ(mine("mysteryBox.medals").integerOr(0), 1);
    const auto bags = mine("mysteryBox.entries");
    EXPECT_TRUE(std::ranges::any_of(bags.items(), [](const Json& bag) { return bag["bagType"] == "silver"; }));
    // Read after the win and before the claim, so the difference below is what the claim alone
    // pays.
    const auto coins = mine("wallet.virtual").integer();
    const auto grant = mine("rewards.rewardsToClaim").items().back();
    EXPECT_EQ(grant["h2HRewardsDefn"]["medalAwardType"], "AWARDED");
    client->run("ClaimRewardGrantsCommand",
                {{"grantIds", Json::array({grant["grantId"]})}, {"grantReason", "h2hMatch"}});
    EXPECT_EQ(mine("wallet.virtual").integer(), coins + grant["h2HRewardsDefn"]["coinsWon"].integer());
}

// Two accounts of one person could pair and give the duel up at once, many times a second, each match paying both.
// A duel pays its coins, medal and bag only once it was played; its trophies and record follow the outcome anyway.
TEST_F(TwoPlayerDuelTest, ADuelPaysItsCoinsMedalAndBagOnlyOnceItWasPlayed) {
    // Claims the reward of one match and returns by how much the wallet grew. Rewards of other
    // matches are left alone, since earlier ones would spoil the sum. It gives 0 both when a grant
    // pays nothing and when there is none.
    const auto claim = [&](TestClient& someone, const std::string& id, const Json& matchId) {
        const auto before = (*host)->playerValueOf(id, "wallet.virtual").integer();
        const auto grants = (*host)->playerValueOf(id, "rewards.rewardsToClaim");
        for (const auto& grant : grants.items())
            if (grant["h2HRewardsDefn"]["matchId"] == matchId)
                someone.run("ClaimRewardGrantsCommand",
                            {{"grantIds", Json::array({grant["grantId"]})}, {"grantReason", "h2hMatch"}});
        return (*host)->playerValueOf(id, "wallet.virtual").integer() - before;
    };
    for (int match = 0; match < 10; ++match) {
        const auto info = pairUp();
        forfeit(*client, info["id"]);
        EXPECT_EQ(claim(*client, me, info["id"]), 0);
        EXPECT_EQ(claim(*rival, rivalId, info["id"]), 0);
    }
    // Ten wins are on record although none of them paid: the record follows the outcome, the coins
    // and medals follow the play.
    EXPECT_EQ(theirs("h2h.wins"), 10);
    EXPECT_EQ(theirs("mysteryBox.medals").integerOr(0), 0);

    enum class End { IGiveUp, TheirLinkIsLost, TimeRunsOut };
    // The 18 and 23 seconds lie on either side of a quarter of the 90, which is 22.5. A fish kept
    // makes the duel count as played whatever the time, which is why those cases pass with 0
    // seconds.
    const struct {
        const char* what;
        bool fishing;
        double seconds;
        bool theyKeepAFish;
        End end;
        bool paid;
    } cases[] = {
        {"given up while choosing", false, 0, false, End::IGiveUp, false},
        {"given up as the fishing begins", true, 0, false, End::IGiveUp, false},
        {"given up a fifth of the way", true, 18, false, End::IGiveUp, false},
        {"given up a quarter of the way", true, 23, false, End::IGiveUp, true},
        {"given up after a fish was kept", true, 0, true, End::IGiveUp, true},
        {"a link lost while choosing", false, 0, false, End::TheirLinkIsLost, false},
        {"a link lost once a fish was kept", true, 0, true, End::TheirLinkIsLost, true},
        {"the time runs out", true, 0, false, End::TimeRunsOut, true},
    };
    for (const auto& duel : cases) {
        // Both start each case with the same number, so the change is the same each time: 112 for
        // the winner and 92 for the loser, whatever the cases before have done.
        for (const auto& id : {me, rivalId}) (*host)->setPlayerValueOf(id, "h2h.trophies", Json(std::int64_t(100)));
        // The medals of both are added up, since a paid win gives one to the winner, who is not
        // the same player in each case. The sum must grow by one, or not at all after a tie or an
        // unpaid duel.
        const auto medals = mine("mysteryBox.medals").integerOr(0) + theirs("mysteryBox.medals").integerOr(0);
        const auto info = pairUp();
        const auto& matchId = info["id"];
        if (duel.fishing) {
            startFishing(*client, matchId, me);
            startFishing(*rival, matchId, rivalId);
        }
        pass(duel.seconds);
        if (duel.theyKeepAFish) {
            // The cast must name the lure and lake of this match, so both are read from the stored
            // match. The rival's selection is the fish that startFishing() took for it.
            const auto match = (*host)->world().shared.load("match", matchId.text());
            const auto context =
                Json{{"type", "H2HCastContext"}, {"lureId", match["selections"][rivalId]}, {"matchId", matchId}};
            rival->run("CastCommand",
                       {{"locationId", match["locationId"]}, {"boosts", Json::array()}, {"context", context}});
            // Moves the clock by just the time that this cast's fight takes, as the server
            // recorded it. A shorter step would have the keep refused, and a longer one could
            // bring the duel nearer to a time at which it pays anyway.
            clock.advance(theirs("fish.castResults.0.reelTime").number());
            EXPECT_TRUE(rival->run("KeepFishCommand", {{"reelBonus", 100}}).has("result"));
        }
        if (duel.end == End::IGiveUp) forfeit(*client, matchId);
        if (duel.end == End::TheirLinkIsLost) {
            rival->disconnect();
            pump();
            pass(31);
            // The rival must be back before its reward can be claimed and the next case can pair
            // the two. Its session has outlived the 31 seconds, although its match has not.
            ASSERT_EQ(rival->connect(), "RESUMED");
            pump();
        }
        if (duel.end == End::TimeRunsOut) pass(99);

        const auto myCoins = claim(*client, me, matchId), theirCoins = claim(*rival, rivalId, matchId);
        // Whoever gives up loses, and when the rival's link is lost the first player wins. When
        // the time runs out nobody has caught anything, so it is a tie and it does not matter
        // which side is called the winner.
        const auto won = duel.end == End::IGiveUp ? theirCoins : myCoins;
        const auto lost = duel.end == End::IGiveUp ? myCoins : theirCoins;
        const bool tie = duel.end == End::TimeRunsOut;
        // A paid win brings 150, a paid loss 40 and a tie 80 to each. Take the case of 23 seconds:
        // the first player gives up, the rival claims 150 and the first player 40. At 18 seconds
        // both claims bring 0, while the trophies still move to 112 and 92.
        EXPECT_EQ(won, !duel.paid ? 0 : tie ? 80 : 150) << duel.what;
        EXPECT_EQ(lost, !duel.paid ? 0 : tie ? 80 : 40) << duel.what;
        EXPECT_EQ(mine("mysteryBox.medals").integerOr(0) + theirs("mysteryBox.medals").integerOr(0),
                  medals + (duel.paid && !tie ? 1 : 0))
            << duel.what;
        const auto& winner = duel.end == End::IGiveUp ? rivalId : me;
        const auto& loser = duel.end == End::IGiveUp ? me : rivalId;
        EXPECT_EQ((*host)->playerValueOf(winner, "h2h.trophies"), tie ? 100 : 112) << duel.what;
        EXPECT_EQ((*host)->playerValueOf(loser, "h2h.trophies"), tie ? 100 : 92) << duel.what;
    }
}

// Two players who ask a few seconds apart meet each other; one who waits alone gets a bot, but only after a while.
TEST_F(TwoPlayerDuelTest, APlayerWaitsAWhileForAnotherBeforeABotComes) {
    const Json join = {{"type", "JoinH2HMatchRequest"}, {"allowBot", true}};
    send(*client, join);
    pass(6);
    EXPECT_TRUE(last(*client, "JoinH2HMatchResponse").isNull());
    send(*rival, join);
    const auto info = last(*client, "JoinH2HMatchResponse")["matchInfo"];
    ASSERT_FALSE(info.isNull());
    EXPECT_EQ(last(*rival, "JoinH2HMatchResponse")["matchInfo"]["id"], info["id"]);
    for (const auto& player : info["players"].items()) EXPECT_TRUE(player["botConfig"].isNull());
    forfeit(*client, info["id"]);

    send(*client, join);
    // botWait() is one second more than the rule, so this stops one second before the bot is due,
    // and the count still shows only the answer from the first match. The two seconds that follow
    // go one second past it.
    pass(botWait() - 2);
    EXPECT_EQ(received(*client, "JoinH2HMatchResponse").size(), 1u);
    pass(2);
    const auto withBot = last(*client, "JoinH2HMatchResponse")["matchInfo"];
    ASSERT_FALSE(withBot.isNull());
    EXPECT_TRUE(withBot["players"].items().at(1)["botConfig"].isObject());
}

// The game keeps the fish on its line when the duel's clock runs out, however far its fight has gone: a match allows
// that one keep before the fight could have ended, and no other.
TEST_F(DuelTest, TheDuelsClockEndsOneFightAMatch) {
    const auto info = joinBot();
    ASSERT_FALSE(info.isNull());
    const auto& matchId = info["id"];
    userId = info["players"].items()[0]["userId"].text();
    succeed("StartMatchSubscriptionCommand", {{"matchId", matchId}});
    startFishing(*client, matchId, userId);
    // The fish chosen in startFishing(), read back from the stored match, because the casts below
    // must name it as their lure.
    const auto lure = (*host)->world().shared.load("match", matchId.text())["selections"][userId];
    const auto cast = [&] {
        succeed("CastCommand", {{"locationId", "location_1"},
                                {"boosts", Json::array()},
                                {"context", {{"type", "H2HCastContext"}, {"lureId", lure}, {"matchId", matchId}}}});
    };
    const auto keptByMe = [&] {
        // Counting can work on the temporary list, since a number comes back and not an iterator.
        // The user is compared too, as the bot's kept fish are in the same log.
        return std::ranges::count_if(events(), [&](const Json& event) {
            return event["type"] == "H2HPlayerKeptFishEvent" && event["userId"] == Json(userId);
        });
    };
    // Sixty seconds are within the 90, so a keep straight after the cast is refused. With the next
    // 30.5 the duel stands at 90.5 seconds, its clock has run out, and the same keep is accepted.
    pass(60);
    cast();
    expectRefused("KeepFishCommand", {{"reelBonus", 100}});
    pass(30.5);
    cast();
    succeed("KeepFishCommand", {{"reelBonus", 100}});
    EXPECT_EQ(keptByMe(), 1);
    // The early keep has been used up, so another cast in the same match is held to its fight
    // again. Once that has been waited out, the keep is accepted like any other.
    cast();
    expectRefused("KeepFishCommand", {{"reelBonus", 100}});
    waitOutTheFight();
    succeed("KeepFishCommand", {{"reelBonus", 100}});
}

/// A server that pays two duels a day, against a bot that only waits.
class DuelRewardsBoundTest : public DuelTest {
protected:
    // Does not call the SetUp() it overrides: the daily bound has to be in the options before the
    // server starts, so the server is started and the player logged in here.
    void SetUp() override {
        ServerOptions options{.debugCommands = true,
                              .preparedPlayer = loadPreparedPlayer(preparedPlayersFolder() / "angler.json")};
        options.limits.duelRewardsPerDay = 2;
        start(std::move(options));
        ASSERT_EQ(client->connect(), "CREATED");
        succeed("UserLoginCommand");
        (*host)->setPlayerValue("debugDuelBot.idle", Json(true));
    }
};

TEST_F(DuelRewardsBoundTest, DuelsPayUpToTheirDailyBound) {
    // Plays one duel in which neither side catches anything, so it ends in a tie worth 80 coins
    // each when it is paid. It returns the coins written in that match's grant, without claiming
    // it, or null when there is no grant, which fails the comparison.
    const auto duelToTheEnd = [&] {
        const auto info = joinBot();
        startFishing(*client, info["id"], info["players"].items()[0]["userId"].text());
        pass(99);
        const auto grants = value("rewards.rewardsToClaim");
        for (const auto& grant : grants.items())
            if (grant["h2HRewardsDefn"]["matchId"] == info["id"]) return grant["h2HRewardsDefn"]["coinsWon"];
        return Json();
    };
    EXPECT_EQ(duelToTheEnd(), 80);
    EXPECT_EQ(duelToTheEnd(), 80);
    // The third duel still brings a grant, but one of 0 coins. A missing grant would give null and
    // not 0.
    EXPECT_EQ(duelToTheEnd(), 0);
    EXPECT_EQ(number("h2h.wins") + number("h2h.losses"), 0);
    // Twelve hours are enough for the bound to start anew, so it does not count 24 hours from the
    // first paid duel.
    clock.advance(12 * 3600);
    EXPECT_EQ(duelToTheEnd(), 80);
}

// The results claim the reward as they open, so a game started again at the results finds it claimed: it is handed
// out once more for the results to show, paying nothing, and the start after that goes to the lake.
TEST_F(DuelTest, AStartAtTheResultsFindsThemAgainOnce) {
    const auto info = playedBotMatch();
    ASSERT_FALSE(info.isNull());
    succeed("ProcessUserMatchActionCommand",
            {{"action", {{"type", "UserForfeitMatchAction"}, {"matchId", info["id"]}}}});
    const auto grant = value("rewards.rewardsToClaim").items().back();
    const auto claim = [&] {
        succeed("ClaimRewardGrantsCommand",
                {{"grantIds", Json::array({grant["grantId"]})}, {"grantReason", "h2hMatch"}});
    };
    // Plays a new start of the game: a new client with the same token gets a new session, which
    // CREATED confirms, where the old client would have resumed its own. It returns the player as
    // the login's answer gives it, since that is what the results are shown from.
    const auto startAgain = [&] {
        client->disconnect();
        client.emplace(newGuest("secret-token"));
        EXPECT_EQ(client->connect(), "CREATED");
        return succeed("UserLoginCommand")["user"];
    };
    const auto coins = number("wallet.virtual");
    claim();
    EXPECT_EQ(number("wallet.virtual"), coins + 40);

    auto user = startAgain();
    EXPECT_FALSE(user["h2h"]["activeMatch"].isNull());
    // A reference into user, which is assigned anew further down. It must not be used after that.
    const auto& shown = user["rewards"]["rewardsToClaim"].items();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["h2HRewardsDefn"], grant["h2HRewardsDefn"]);
    // Claims with the id of the first grant again. The claim is accepted, since a refusal would
    // disturb the results, but the wallet stays at the 40 coins of the first one.
    claim();
    EXPECT_EQ(number("wallet.virtual"), coins + 40);

    user = startAgain();
    EXPECT_TRUE(user["h2h"]["activeMatch"].isNull());
    EXPECT_TRUE(user["rewards"]["rewardsToClaim"].items().empty());
}

// Results whose claim was refused are left with the reward still waiting: the duel is over for the player, and the
// reward is claimed with the other waiting grants, once.
TEST_F(DuelTest, ResultsLeftUnclaimedLeaveTheRewardWaiting) {
    const auto info = playedBotMatch();
    ASSERT_FALSE(info.isNull());
    succeed("ProcessUserMatchActionCommand",
            {{"action", {{"type", "UserForfeitMatchAction"}, {"matchId", info["id"]}}}});
    const auto grant = value("rewards.rewardsToClaim").items().back();
    // Ending the chat subscription is how the player leaves the results. It clears the active
    // match and does not touch the unclaimed grant.
    succeed("StopChatChannelSubscriptionCommand", {{"channelId", info["chatChannelId"]}});
    EXPECT_TRUE(value("h2h.activeMatch").isNull());
    ASSERT_EQ(value("rewards.rewardsToClaim").items().size(), 1u);

    const auto coins = number("wallet.virtual");
    const Json claim = {{"grantIds", Json::array({grant["grantId"]})}, {"grantReason", "h2hMatch"}};
    succeed("ClaimRewardGrantsCommand", claim);
    expectRefused("ClaimRewardGrantsCommand", claim);
    EXPECT_EQ(number("wallet.virtual"), coins + 40);
    client->disconnect();
    client.emplace(newGuest("secret-token"));
    EXPECT_EQ(client->connect(), "CREATED");
    const auto user = succeed("UserLoginCommand")["user"];
    // Unlike in the test before, the new start shows nothing again: the results were left before
    // the claim, so there is nothing to return to.
    EXPECT_TRUE(user["h2h"]["activeMatch"].isNull());
    EXPECT_TRUE(user["rewards"]["rewardsToClaim"].items().empty());
}

TEST_F(TwoPlayerDuelTest, FriendsMeetInALobbyAndAFriendMatchCountsForNothing) {
    const auto lobbyOf = [&](const Json& result) { return result.atPath("result.userLobbyId"); };
    // Only a friend can be challenged.
    EXPECT_EQ(client->run("InitiateFriendMatchCommand", {{"friendUserId", rivalId}}).atPath("exception.errorCode"),
              "REQUIREMENTS_NOT_MET");
    // Using the other player's referral code makes the two friends, which the challenge refused
    // above requires.
    const auto code = theirs("referrals.code");
    ASSERT_TRUE(client->run("ConsumeFriendReferralCodeCommand", {{"referralCode", code}})["exception"].isNull());
    pump();

    const auto lobbyId = lobbyOf(client->run("InitiateFriendMatchCommand", {{"friendUserId", rivalId}}));
    ASSERT_TRUE(lobbyId.isText());
    pump();
    const auto invite = last(*rival, "UserLobbyInvitesReceivedMessage")["userLobbies"].items().at(0);
    EXPECT_EQ(invite["id"], lobbyId);
    EXPECT_EQ(invite["type"], "FriendMatchLobby");
    EXPECT_EQ(invite["creatorUserId"], Json(me));
    EXPECT_TRUE(
        rival->run("DeferMatchInviteCommand", {{"userLobbyId", lobbyId}, {"gameState", "menu"}})["exception"].isNull());

    const Json join = {{"type", "JoinH2HMatchRequest"}, {"userLobbyId", lobbyId}};
    // Both join with the same lobby instead of a list of lakes, which is what brings these two
    // together.
    const auto info = pairUp(join);
    EXPECT_TRUE(info["isFriendMatch"].flag());
    EXPECT_FALSE(info["allowTrophiesInFriendMatches"].flag());
    EXPECT_EQ(last(*rival, "UserLobbyUpdatedMessage")["userLobby"]["matchId"], info["id"]);
    EXPECT_EQ(mine("match.activeMatches")[mine("h2h.activeMatch.matchToken").text()]["matchParams"]["type"],
              "FriendMatchParams");
    // Taken while the match runs, to show that its end moves nothing. The first player gives up,
    // which in an ordinary duel would count a loss for one and a win with trophies for the other.
    const auto trophies = theirs("h2h.trophies");
    forfeit(*client, info["id"]);
    EXPECT_EQ(mine("h2h.losses").integerOr(0), 0);
    EXPECT_EQ(theirs("h2h.wins").integerOr(0), 0);
    EXPECT_EQ(theirs("h2h.trophies"), trophies);
    // Its lobby has been played.
    send(*client, join);
    EXPECT_EQ(last(*client, "JoinH2HMatchResponse")["exception"]["errorCode"], "MATCH_INVITE_EXPIRED");

    // A second challenge, refused: the waiting challenger hears it, and only the friend may refuse.
    const auto refused = lobbyOf(client->run("InitiateFriendMatchCommand", {{"friendUserId", rivalId}}));
    // The challenger is already waiting in the lobby when the friend refuses. The refusal must
    // therefore answer this request, or the challenger would go on waiting.
    send(*client, {{"type", "JoinH2HMatchRequest"}, {"userLobbyId", refused}});
    EXPECT_EQ(client->run("RejectUserLobbyInviteCommand", {{"userLobbyId", refused}}).atPath("exception.errorCode"),
              "REQUIREMENTS_NOT_MET");
    EXPECT_TRUE(rival->run("RejectUserLobbyInviteCommand", {{"userLobbyId", refused}})["exception"].isNull());
    pump();
    EXPECT_EQ(last(*client, "JoinH2HMatchResponse")["exception"]["errorCode"], "MATCH_INVITE_REJECTED");
}

TEST_F(TwoPlayerDuelTest, AFriendAwayWhenChallengedHearsOfTheOpenChallengesOnComingBack) {
    const auto code = theirs("referrals.code");
    ASSERT_TRUE(client->run("ConsumeFriendReferralCodeCommand", {{"referralCode", code}})["exception"].isNull());
    pump();
    rival->disconnect();
    pump();
    // Two challenges to the same friend stand side by side, each with a lobby of its own. One of
    // them is refused later, so the test can tell them apart.
    const auto open =
        client->run("InitiateFriendMatchCommand", {{"friendUserId", rivalId}}).atPath("result.userLobbyId");
    const auto refused =
        client->run("InitiateFriendMatchCommand", {{"friendUserId", rivalId}}).atPath("result.userLobbyId");
    pump();

    // A new client has an empty message list, so the invitations found below can only come from
    // this login.
    rival.emplace(newGuest("rival-token"));
    ASSERT_EQ(rival->connect(), "CREATED");
    rival->run("UserLoginCommand");
    pump();
    const auto invites = last(*rival, "UserLobbyInvitesReceivedMessage")["userLobbies"].items();
    ASSERT_EQ(invites.size(), 2u);
    EXPECT_EQ(invites[0]["id"], open);
    EXPECT_EQ(invites[1]["id"], refused);

    // One refused is not offered again, nor is either to the challenger.
    ASSERT_TRUE(rival->run("RejectUserLobbyInviteCommand", {{"userLobbyId", refused}})["exception"].isNull());
    client->disconnect();
    rival->disconnect();
    pump();
    rival.emplace(newGuest("rival-token"));
    ASSERT_EQ(rival->connect(), "CREATED");
    rival->run("UserLoginCommand");
    // The challenger starts anew as well. Only with an empty message list does the last check show
    // that the login offers challengers none of their own invitations.
    client.emplace(newGuest("secret-token"));
    ASSERT_EQ(client->connect(), "CREATED");
    client->run("UserLoginCommand");
    pump();
    const auto again = last(*rival, "UserLobbyInvitesReceivedMessage")["userLobbies"].items();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]["id"], open);
    EXPECT_TRUE(last(*client, "UserLobbyInvitesReceivedMessage").isNull());
}

TEST_F(DuelTest, AMissionsWishPutsItsFishAmongTheChoices) {
    const struct {
        Json wishes;
        std::string fish;
    } cases[] = {
        {{{"forceFish", "fish_1_9"}}, "fish_1_9"},
        {{{"forceRarity", "legendary"}}, "fish_1_10"},
    };
    // A wish for a fish and a wish for a rarity both lead to a certain fish at lake 1, which must
    // stand first among the choices. The number of choices stays three, so the wish takes a place
    // and does not add one.
    for (const auto& wish : cases) {
        sendTopic({{"type", "JoinH2HMatchRequest"},
                   {"allowBot", true},
                   {"eligibleLocations", Json::array({Json(std::int64_t(1))})},
                   {"h2hMatchOptions", wish.wishes}});
        pass(botWait());
        const auto info = messagesOf("JoinH2HMatchResponse").back()["matchInfo"];
        ASSERT_FALSE(info.isNull());
        userId = info["players"].items()[0]["userId"].text();
        succeed("StartMatchSubscriptionCommand", {{"matchId", info["id"]}});
        const auto options = events().back()["playerFishOptions"][userId];
        EXPECT_EQ(options.size(), 3u);
        EXPECT_EQ(options.items()[0], Json(wish.fish)) << wish.wishes.dump();
        // Ends the match so that the next case begins with a join of its own.
        succeed("ProcessUserMatchActionCommand",
                {{"action", {{"type", "UserForfeitMatchAction"}, {"matchId", info["id"]}}}});
    }
}

TEST_F(DuelTest, NobodyLosesTrophiesAtTheWeekend) {
    (*host)->setPlayerValue("h2h.trophies", Json(std::int64_t(50)));
    // Plays a duel, gives it up and returns two things about it: whether the match was announced
    // as free of losses, and the change of trophies in its grant. The two must agree, since the
    // first is told before the match and the second after it.
    const auto lossOf = [&] {
        const auto info = joinBot();
        succeed("ProcessUserMatchActionCommand",
                {{"action", {{"type", "UserForfeitMatchAction"}, {"matchId", info["id"]}}}});
        const auto grants = value("rewards.rewardsToClaim");
        for (const auto& grant : grants.items())
            if (grant["h2HRewardsDefn"]["matchId"] == info["id"])
                return std::pair(info["zeroTrophiesToLose"].flag(), grant["h2HRewardsDefn"]["possibleTrophiesEarned"]);
        return std::pair(false, Json());
    };
    // Monday.
    EXPECT_EQ(lossOf(), std::pair(false, Json(std::int64_t(-8))));
    // 50 trophies at the start less the 8 of the loss.
    EXPECT_EQ(number("h2h.trophies"), 42);
    // The login told the client of the next free period: the weekend.
    const auto config = std::ranges::find_if(
        client->messages, [](const Json& message) { return message["type"] == "OstrelConfigUpdatedMessage"; });
    ASSERT_NE(config, client->messages.end());
    // The setting holds its schedule as JSON within a string. It is parsed so that the comparison
    // is of values and does not depend on how the text is written.
    const auto schedule = Json::parse((*config)["ostrelConfigs"]["zeroTrophiesLostSchedule"]["stringVal"].text());
    EXPECT_EQ(schedule, Json({{"start", "2025-06-07T00:00:00Z"}, {"end", "2025-06-09T00:00:00Z"}}));
    // Saturday.
    clock.advance(5 * 24 * 3600);
    EXPECT_EQ(lossOf(), std::pair(true, Json(std::int64_t(0))));
    EXPECT_EQ(number("h2h.trophies"), 42);
}

// What a client sends late or wrongly is dropped with a line in the log; none of it is refused, which would restart it.
TEST_F(DuelTest, LateAndStrayActionsAreIgnored) {
    const auto info = joinBot();
    ASSERT_FALSE(info.isNull());
    const auto& matchId = info["id"];
    succeed("StartMatchSubscriptionCommand", {{"matchId", matchId}});
    // Sends one action and returns how many events it added to the log. The difference cannot go
    // below zero, as received events are not removed. Because it goes through succeed(), it also
    // checks that the action is not refused, even when it changes nothing.
    const auto action = [&](Json fields) {
        fields["createdTime"] = "2025-06-02T12:00:00Z";
        const auto before = events().size();
        succeed("ProcessUserMatchActionCommand", {{"action", fields}});
        return events().size() - before;
    };
    EXPECT_EQ(action({{"type", "SelectFishAction"}, {"matchId", "match-999"}, {"fishId", "fish_1_2"}}), 0u);
    EXPECT_EQ(action({{"type", "SelectFishAction"}, {"matchId", matchId}, {"fishId", "fish_9_9"}}), 0u);
    EXPECT_EQ(action({{"type", "UserForfeitMatchAction"}, {"matchId", "match-999"}}), 0u);
    EXPECT_EQ(action({{"type", "UserForfeitMatchAction"}, {"matchId", matchId}}), 1u);
    // After the end: a second forfeit, a choice and a cast change nothing of the match.
    EXPECT_EQ(action({{"type", "UserForfeitMatchAction"}, {"matchId", matchId}}), 0u);
    EXPECT_EQ(action({{"type", "ClientReadyAction"}, {"matchId", matchId}}), 0u);
    const auto losses = number("h2h.losses");
    // The match named here is over. The cast and the keep are still accepted as such, but no event
    // may follow the match's end and the number of losses must stay.
    succeed("CastCommand", {{"locationId", "location_1"},
                            {"boosts", Json::array()},
                            {"context", {{"type", "H2HCastContext"}, {"lureId", "fish_1_2"}, {"matchId", matchId}}}});
    waitOutTheFight();
    succeed("KeepFishCommand", {{"useInstantCatch", false}, {"reelBonus", 100}});
    EXPECT_EQ(eventTypes().back(), "H2HMatchCompleteEvent");
    EXPECT_EQ(number("h2h.losses"), losses);
}

/// A new player on a server that gives the duel tutorial.
class DuelTutorialTest : public DuelTest {
protected:
    // Starts a server without a prepared player and stops before the login, because the test needs
    // the login's own answer to see whether the tutorial is on.
    void SetUp() override {
        start({.debugCommands = true, .duelTutorial = true});
        ASSERT_EQ(client->connect(), "CREATED");
    }
};

TEST_F(DuelTutorialTest, TheServerReachesEachStageFromTheFirstCatchToTheSecondLure) {
    EXPECT_TRUE(succeed("UserLoginCommand")["isInH2HFtue"].flag());
    const auto stages = [&] { return value("ftueStages"); };

    // The first catch brings the gift, a bag that opens at once and for nothing.
    succeed("UpdateFtueStageCommand", {{"stage", "h2hCastComplete"}});
    const auto bags = value("mysteryBox.entries").items();
    ASSERT_EQ(bags.size(), 1u);
    // Only what the client reads: the client's copy must equal the server's.
    EXPECT_FALSE(bags[0].has("ftueGift"));
    succeed("SpeedUpMysteryBoxCommand", {{"slotIndex", bags[0]["slotIndex"]}, {"speedupCost", 0}});
    EXPECT_TRUE(sideband["updatedFtueStages"].contains(Json("h2hOpenGiftComplete")));

    (*host)->setPlayerValue("Inventory.locations.location_1.lures.fish_1_2.instances", Json(std::int64_t(50)));
    (*host)->setPlayerValue("wallet.virtual", Json(std::int64_t(5000)));
    // A lure without a stored level counts as level 1, so the upgrade then asks for level 2. The
    // command names the level to be reached, not the present one.
    const auto level = value("Inventory.locations.location_1.lures.fish_1_2.level").integerOr(1);
    succeed("UpgradeLureCommand", {{"fishId", "fish_1_2"}, {"level", level + 1}});
    EXPECT_EQ(sideband["updatedFtueStages"], Json::array({Json("h2h1stLureUpgradeComplete")}));

    // The duel: the tutorial's bot at once, its own fish offered first, and no start before the player is ready.
    sendTopic({{"type", "JoinH2HMatchRequest"}, {"allowBot", true}});
    // Half a second is far less than the usual wait for another player. The answer must be there
    // already, with the tutorial's own bot as the opponent.
    pass(0.5);
    const auto answers = messagesOf("JoinH2HMatchResponse");
    ASSERT_EQ(answers.size(), 1u);
    const auto info = answers[0]["matchInfo"];
    EXPECT_EQ(info["players"].items()[1]["userId"], "bot:ftue:1:1");
    EXPECT_EQ(info["locationId"], "location_1");
    // Its start waits for a weight and a chance boost, which a new player may lack.
    EXPECT_GE(number("Inventory.boosts.chance"), 1);
    EXPECT_GE(number("Inventory.boosts.weight"), 1);
    userId = info["players"].items()[0]["userId"].text();
    succeed("StartMatchSubscriptionCommand", {{"matchId", info["id"]}});
    EXPECT_EQ(events().back()["playerFishOptions"][userId].items()[0], "fish_1_2");
    succeed("ProcessUserMatchActionCommand",
            {{"action",
              {{"type", "SelectFishAction"}, {"matchId", info["id"]}, {"userId", userId}, {"fishId", "fish_1_2"}}}});
    // The fish is chosen but the player has not said that he is ready. After half a minute the
    // choice is still the last event, so the fishing does not begin by itself.
    pass(30);
    EXPECT_EQ(events().back()["type"], "H2HSelectFishCompleteEvent");
    succeed("ProcessUserMatchActionCommand",
            {{"action", {{"type", "ClientReadyAction"}, {"matchId", info["id"]}, {"userId", userId}}}});
    EXPECT_EQ(events().back()["type"], "H2HCatchFishStartedEvent");
    succeed("ProcessUserMatchActionCommand",
            {{"action", {{"type", "UserForfeitMatchAction"}, {"matchId", info["id"]}, {"userId", userId}}}});
    // Giving the duel up is enough to complete this stage; it need not be won or played to its
    // end.
    EXPECT_TRUE(stages().contains(Json("h2hComplete")));

    // The duel brings the copies that the second upgrade needs.
    const auto second = value("Inventory.locations.location_1.lures.fish_1_3");
    // No copies are given to the player by hand here, as they were for the first lure. The upgrade
    // succeeds only if the duel has brought them.
    succeed("UpgradeLureCommand", {{"fishId", "fish_1_3"}, {"level", second["level"].integerOr(1) + 1}});
    EXPECT_EQ(sideband["updatedFtueStages"], Json::array({Json("h2h2ndLureUpgradeComplete")}));
}

TEST_F(DuelTest, TheClassicTutorialIsTheDefaultAndRefusesTheDuelsStages) {
    EXPECT_FALSE(succeed("UserLoginCommand")["isInH2HFtue"].flag());
    // Without the duel tutorial the server refuses its stages outright, so a client cannot enter
    // it by naming one.
    expectRefused("UpdateFtueStageCommand", {{"stage", "h2hCastComplete"}});
}

} // namespace
} // namespace tidelark::server
