// Duels on the server: pairing, the phases of a match against a bot, what each side is told, and the reward.
#include "server/world.h"
#include "tests/server/test_client.h"

#include <set>

namespace tidelark::server {
namespace {

class DuelTest : public ServerTest {
protected:
    void SetUp() override { logInAs("angler"); }

    void pass(double seconds) {
        clock.advance(seconds);
        for (int pump = 0; pump < 4; ++pump) sockets->pump();
    }
    std::vector<Json> messagesOf(std::string_view type) const {
        std::vector<Json> found;
        for (const auto& message : client->messages)
            if (message["type"] == type) found.push_back(message);
        return found;
    }
    /// Every match event received, in order.
    std::vector<Json> events() const {
        std::vector<Json> all;
        for (const auto& batch : messagesOf("MatchEventsMessage"))
            for (const auto& event : batch["events"].items()) all.push_back(event);
        return all;
    }
    std::vector<std::string> eventTypes() const {
        std::vector<std::string> types;
        for (const auto& event : events()) types.push_back(event["type"].text());
        return types;
    }
    void sendTopic(Json message) {
        message["topic"] = "h2h";
        message["id"] = "request-" + std::to_string(++requests);
        client->sendMessage(std::move(message));
        for (int pump = 0; pump < 4; ++pump) sockets->pump();
    }
    /// A join answered with a bot's match; returns the match's description.
    Json joinBot() {
        const auto before = messagesOf("JoinH2HMatchResponse").size();
        sendTopic({{"type", "JoinH2HMatchRequest"},
                   {"allowBot", true},
                   {"eligibleLocations", Json::array({Json(std::int64_t(1))})}});
        EXPECT_EQ(messagesOf("JoinH2HMatchResponse").size(), before);
        pass(4);
        const auto answers = messagesOf("JoinH2HMatchResponse");
        EXPECT_EQ(answers.size(), before + 1);
        return answers.size() == before + 1 ? answers.back()["matchInfo"] : Json();
    }
    std::string userId;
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
    const auto matchId = info["id"];
    EXPECT_EQ(value("h2h.activeMatch.matchToken"), Json(matchId.text() + ":" + userId));

    // Nothing is streamed before the subscription, which then brings the whole log.
    EXPECT_TRUE(events().empty());
    succeed("StartMatchSubscriptionCommand", {{"matchId", matchId}});
    EXPECT_EQ(eventTypes(), (std::vector<std::string>{"H2HMatchStartedEvent", "H2HSelectFishStartedEvent"}));
    const auto options = events().back()["playerFishOptions"][userId];
    ASSERT_EQ(options.size(), 3u);

    expectRefused(
        "ProcessUserMatchActionCommand",
        {{"action", {{"type", "SelectFishAction"}, {"matchId", matchId}, {"userId", userId}, {"fishId", "fish_9_9"}}}});
    succeed(
        "ProcessUserMatchActionCommand",
        {{"action",
          {{"type", "SelectFishAction"}, {"matchId", matchId}, {"userId", userId}, {"fishId", options.items()[0]}}}});
    const auto chosen = events().back();
    ASSERT_EQ(chosen["type"], "H2HSelectFishCompleteEvent");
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
    succeed("KeepFishCommand", {{"useInstantCatch", false}, {"reelBonus", 100}});
    for (int second = 0; second < 30; ++second) pass(1);
    std::set<std::string> casters;
    for (const auto& event : events())
        if (event["type"] == "H2HPlayerKeptFishEvent") casters.insert(event["userId"].text());
    EXPECT_EQ(casters.size(), 2u);

    for (int second = 0; second < 70; ++second) pass(1);
    const auto end = events().back();
    ASSERT_EQ(end["type"], "H2HMatchCompleteEvent");
    const auto& results = end["results"].items();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_GE(results[0]["score"].integer(), results[1]["score"].integer());

    const auto grants = value("rewards.rewardsToClaim").items();
    const auto duelGrant =
        std::ranges::find_if(grants, [](const Json& grant) { return grant["type"] == "H2HMatchRewardGrant"; });
    ASSERT_NE(duelGrant, grants.end());
    EXPECT_EQ((*duelGrant)["h2HRewardsDefn"]["matchId"], matchId);
    const bool won = results[0]["userId"] == Json(userId) && results[1]["matchStatus"] == "ELIMINATED";
    EXPECT_EQ(number(won ? "h2h.wins" : "h2h.losses"), results[0]["score"] == results[1]["score"] ? 0 : 1);

    // A second end changes nothing, and the claimed reward lets the player go.
    succeed("ClaimRewardGrantsCommand",
            {{"grantIds", Json::array({(*duelGrant)["grantId"]})}, {"grantReason", "h2hMatch"}});
    expectRefused("ClaimRewardGrantsCommand",
                  {{"grantIds", Json::array({(*duelGrant)["grantId"]})}, {"grantReason", "h2hMatch"}});
    succeed("GetMatchInfoCommand", {{"matchId", matchId}});
    EXPECT_TRUE(value("h2h.activeMatch").isNull());
}

// A wait is filed under its player's id; its end must not take the player's own tasks with it.
TEST_F(DuelTest, AWaitThatEndsLeavesThePlayersOtherTasks) {
    const auto me = value("id").text();
    auto& scheduler = (*host)->world().scheduler;
    const auto kinds = [&] {
        std::set<std::string> found;
        for (const auto& task : scheduler.pending(me)) found.insert(task.kind);
        return found;
    };
    ASSERT_TRUE(kinds().contains("season.tell"));
    sendTopic({{"type", "JoinH2HMatchRequest"}, {"allowBot", true}});
    sendTopic({{"type", "CancelH2HMatchRequest"}});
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
    pass(5);
    EXPECT_EQ(messagesOf("JoinH2HMatchResponse").size(), 1u);

    const auto info = joinBot();
    ASSERT_FALSE(info.isNull());
    userId = info["players"].items()[0]["userId"].text();
    succeed("StartMatchSubscriptionCommand", {{"matchId", info["id"]}});
    succeed("ProcessUserMatchActionCommand",
            {{"action", {{"type", "UserForfeitMatchAction"}, {"matchId", info["id"]}, {"userId", userId}}}});
    const auto end = events().back();
    ASSERT_EQ(end["type"], "H2HMatchCompleteEvent");
    EXPECT_EQ(end["results"].items()[1]["userId"], Json(userId));
    EXPECT_EQ(end["results"].items()[1]["matchStatus"], "FORFEITED");
    EXPECT_EQ(number("h2h.losses"), 1);
    // A cast for a match that is over is refused.
    expectRefused("CastCommand",
                  {{"locationId", "location_1"},
                   {"boosts", Json::array()},
                   {"context", {{"type", "H2HCastContext"}, {"lureId", "fish_1_2"}, {"matchId", info["id"]}}}});
}

TEST_F(DuelTest, TwoPlayersAtOneLakeArePairedAndHearEachOther) {
    auto rival = newClient("rival-token");
    ASSERT_EQ(rival.connect(), "CREATED");
    const auto rivalId = rival.run("UserLoginCommand").atPath("result.user.id").text();
    const Json join = {{"type", "JoinH2HMatchRequest"}, {"allowBot", true}, {"topic", "h2h"}};
    auto first = join;
    first["id"] = "mine";
    client->sendMessage(first);
    for (int pump = 0; pump < 4; ++pump) sockets->pump();
    auto second = join;
    second["id"] = "theirs";
    rival.sendMessage(second);
    for (int pump = 0; pump < 4; ++pump) sockets->pump();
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

    // A message in the match's channel reaches both, its sender too.
    succeed("StartChatChannelSubscriptionCommand", {{"channelId", mine["matchInfo"]["chatChannelId"]}});
    succeed(
        "SendChatMessageCommand",
        {{"channelId", mine["matchInfo"]["chatChannelId"]},
         {"payload",
          {{"type", "JsonNodePayload"}, {"messageData", {{"type", "PreCannedTextChatItem"}, {"id", "chat-text-1"}}}}}});
    for (int pump = 0; pump < 4; ++pump) sockets->pump();
    for (const TestClient* someone : {&*client, &rival}) {
        const auto heard = std::ranges::count_if(
            someone->messages, [](const Json& message) { return message["type"] == "ChatChannelUpdatedMessage"; });
        EXPECT_EQ(heard, 1);
    }
    EXPECT_NE(rivalId, "");
}

/// A new player on a server that gives the duel tutorial.
class DuelTutorialTest : public DuelTest {
protected:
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
    succeed("SpeedUpMysteryBoxCommand", {{"slotIndex", bags[0]["slotIndex"]}, {"speedupCost", 0}});
    EXPECT_TRUE(sideband["updatedFtueStages"].contains(Json("h2hOpenGiftComplete")));

    (*host)->setPlayerValue("Inventory.locations.location_1.lures.fish_1_2.instances", Json(std::int64_t(50)));
    (*host)->setPlayerValue("wallet.virtual", Json(std::int64_t(5000)));
    const auto level = value("Inventory.locations.location_1.lures.fish_1_2.level").integerOr(1);
    succeed("UpgradeLureCommand", {{"fishId", "fish_1_2"}, {"level", level + 1}});
    EXPECT_EQ(sideband["updatedFtueStages"], Json::array({Json("h2h1stLureUpgradeComplete")}));

    // The duel: the tutorial's bot at once, its own fish offered first, and no start before the player is ready.
    sendTopic({{"type", "JoinH2HMatchRequest"}, {"allowBot", true}});
    pass(0.5);
    const auto answers = messagesOf("JoinH2HMatchResponse");
    ASSERT_EQ(answers.size(), 1u);
    const auto info = answers[0]["matchInfo"];
    EXPECT_EQ(info["players"].items()[1]["userId"], "bot:ftue:1:1");
    EXPECT_EQ(info["locationId"], "location_1");
    userId = info["players"].items()[0]["userId"].text();
    succeed("StartMatchSubscriptionCommand", {{"matchId", info["id"]}});
    EXPECT_EQ(events().back()["playerFishOptions"][userId].items()[0], "fish_1_2");
    succeed("ProcessUserMatchActionCommand",
            {{"action",
              {{"type", "SelectFishAction"}, {"matchId", info["id"]}, {"userId", userId}, {"fishId", "fish_1_2"}}}});
    pass(30);
    EXPECT_EQ(events().back()["type"], "H2HSelectFishCompleteEvent");
    succeed("ProcessUserMatchActionCommand",
            {{"action", {{"type", "ClientReadyAction"}, {"matchId", info["id"]}, {"userId", userId}}}});
    EXPECT_EQ(events().back()["type"], "H2HCatchFishStartedEvent");
    succeed("ProcessUserMatchActionCommand",
            {{"action", {{"type", "UserForfeitMatchAction"}, {"matchId", info["id"]}, {"userId", userId}}}});
    EXPECT_TRUE(stages().contains(Json("h2hComplete")));

    const auto second = value("Inventory.locations.location_1.lures.fish_1_3");
    (*host)->setPlayerValue("Inventory.locations.location_1.lures.fish_1_3",
                            {{"level", second["level"].integerOr(1)}, {"instances", std::int64_t(50)}});
    succeed("UpgradeLureCommand", {{"fishId", "fish_1_3"}, {"level", second["level"].integerOr(1) + 1}});
    EXPECT_EQ(sideband["updatedFtueStages"], Json::array({Json("h2h2ndLureUpgradeComplete")}));
}

TEST_F(DuelTest, TheClassicTutorialIsTheDefaultAndRefusesTheDuelsStages) {
    EXPECT_FALSE(succeed("UserLoginCommand")["isInH2HFtue"].flag());
    expectRefused("UpdateFtueStageCommand", {{"stage", "h2hCastComplete"}});
}

} // namespace
} // namespace tidelark::server
