// Two players become friends by a code, hear of each other, exchange coin gifts, and claim what the inbox holds.
#include "server/game/player.h"
#include "server/game/records/friends.h"
#include "server/game/social/friends.h"
#include "server/world.h"
#include "tests/server/test_client.h"

namespace tidelark::server {
namespace {

// Logs two guests in to one server: `client`, whose id is `me`, and `rival`. The tests act through
// commands and then look either at the messages pushed to each of the two or at the values the
// server holds. A refusal in these tests takes one of two forms: an exception inside the result of
// a command that went through, read with errorOf, or a refusal of the command itself, checked with
// expectRefused.
class SocialTest : public ServerTest {
protected:
    // Ids and codes are taken from the login results, since the tests need them to name one player
    // to the other. The client logs in before the rival's account is made. A failed ASSERT here
    // keeps the test's body from running.
    void SetUp() override {
        start();
        ASSERT_EQ(client->connect(), "CREATED");
        const auto login = succeed("UserLoginCommand");
        me = login.atPath("user.id").text();
        myCode = login.atPath("user.referrals.code").text();
        rival.emplace(newGuest("rival-token"));
        ASSERT_EQ(rival->connect(), "CREATED");
        const auto rivalLogin = rival->run("UserLoginCommand");
        rivalId = rivalLogin.atPath("result.user.id").text();
        rivalCode = rivalLogin.atPath("result.user.referrals.code").text();
    }

    // Searches from the newest message back and answers a copy, so that it stays valid when more
    // messages arrive. With no such message it answers null, which the waits below test for. Old
    // messages stay in the list, so an answer may be from an earlier step unless the caller waits
    // for something that only the new one holds.
    Json last(const TestClient& someone, std::string_view type) {
        for (auto message = someone.messages.rbegin(); message != someone.messages.rend(); ++message)
            if ((*message)["type"] == type) return *message;
        return {};
    }

    /// The player of `client`; the server's own value() reads the newest account, the rival.
    Json mine(std::string_view path) { return (*host)->playerValueOf(me, path); }

    // Takes the result and not the whole reply, so what rival->run answers is passed on as its
    // "result" member. Without an exception it gives an empty text, which the tests compare with
    // to say that a command was accepted.
    std::string errorOf(const Json& result) { return result.atPath("exception.errorCode").textOr(); }

    // Makes the two friends through the rival's code and returns once the rival has heard of it,
    // so that a later step does not take this push for its own. It can be called again after a
    // plain removal. A failed ASSERT leaves this function but not the test that called it.
    void befriend() {
        ASSERT_TRUE(succeed("ConsumeFriendReferralCodeCommand", {{"referralCode", rivalCode}})["exception"].isNull());
        rival->waitUntil(
            [&] { return !last(*rival, "FriendDataUpdatedMessage")["updatedFriendData"]["friends"][me].isNull(); });
    }

    std::string me, rivalId, myCode, rivalCode;
    // Optional because the rival can be made only once start() has run.
    std::optional<TestClient> rival;
};

TEST_F(SocialTest, CodesAreCapitalsAndTheirMistakesAreRefusedAsResults) {
    ASSERT_FALSE(myCode.empty());
    // The cast is needed because islower is undefined for a negative char.
    for (const char c : myCode) EXPECT_FALSE(std::islower(static_cast<unsigned char>(c))) << myCode;
    EXPECT_EQ(errorOf(succeed("ConsumeFriendReferralCodeCommand", {{"referralCode", myCode}})), "SELF_ID");
    EXPECT_EQ(errorOf(succeed("ConsumeFriendReferralCodeCommand", {{"referralCode", "NOBODY42"}})),
              "INVALID_REFERRAL_CODE");
    // Quotes and spaces must be taken as part of a code that nobody has, with the same answer as
    // for NOBODY42.
    EXPECT_EQ(errorOf(succeed("ConsumeFriendReferralCodeCommand", {{"referralCode", "' OR 1=1 --"}})),
              "INVALID_REFERRAL_CODE");
    EXPECT_EQ(errorOf(succeed("ConsumeFriendReferralCodeCommand", {{"referralCode", ""}})), "INVALID_REFERRAL_CODE");
}

TEST_F(SocialTest, ACodeBefriendsBothAtOnceAndBothHearWithPresence) {
    // Typed in lower case with spaces around it, as a paste may bring it.
    std::string typed = rivalCode;
    for (auto& c : typed) c = char(std::tolower(static_cast<unsigned char>(c)));
    ASSERT_TRUE(
        succeed("ConsumeFriendReferralCodeCommand", {{"referralCode", " " + typed + "\n"}})["exception"].isNull());
    // Presence is waited for although friend data is checked first: the checks below count on the
    // friend data being there by the time presence has come.
    client->waitUntil([&] { return !last(*client, "FriendPresenceUpdatedMessage").isNull(); });
    rival->waitUntil([&] { return !last(*rival, "FriendPresenceUpdatedMessage").isNull(); });

    EXPECT_EQ(last(*client, "FriendDataUpdatedMessage").atPath("updatedFriendData.friends").members().size(), 1u);
    EXPECT_TRUE(last(*client, "FriendDataUpdatedMessage")["updatedFriendData"]["friends"].has(rivalId));
    EXPECT_TRUE(last(*rival, "FriendDataUpdatedMessage")["updatedFriendData"]["friends"].has(me));
    EXPECT_TRUE(last(*rival, "FriendPresenceUpdatedMessage")["updatedPresenceInfo"][me]["connected"].flag());
    // A friend who is connected has a lastSeen too, so its being there does not mean offline.
    EXPECT_FALSE(last(*rival, "FriendPresenceUpdatedMessage")["updatedPresenceInfo"][me]["lastSeen"].isNull());

    EXPECT_EQ(errorOf(succeed("ConsumeFriendReferralCodeCommand", {{"referralCode", rivalCode}})), "ALREADY_FRIENDS");

    // After a new login the list comes with the login, and the friend hears that the player is back.
    const auto before = rival->messages.size();
    client->disconnect();
    // The argument is made in full before emplace destroys the old client, so the old token can
    // still be read here. The same token leads back to the same account, and the checks after the
    // login read the messages of the new client, not those of the first.
    client.emplace(newClient(client->token));
    ASSERT_EQ(client->connect(), "CREATED");
    succeed("UserLoginCommand");
    EXPECT_TRUE(last(*client, "FriendDataUpdatedMessage")["updatedFriendData"]["friends"].has(rivalId));
    EXPECT_FALSE(last(*client, "FriendPresenceUpdatedMessage")["updatedPresenceInfo"][rivalId].isNull());
    rival->waitUntil([&] { return rival->messages.size() > before; });
    EXPECT_TRUE(last(*rival, "FriendPresenceUpdatedMessage")["updatedPresenceInfo"][me]["connected"].flag());

    // A friend who leaves is seen offline, with the time it left.
    rival->disconnect();
    // The entry must be there and say offline, so that a push without the rival in it does not end
    // the wait.
    client->waitUntil([&] {
        const Json info = last(*client, "FriendPresenceUpdatedMessage")["updatedPresenceInfo"][rivalId];
        return !info.isNull() && !info["connected"].flag();
    });
    EXPECT_FALSE(last(*client, "FriendPresenceUpdatedMessage")["updatedPresenceInfo"][rivalId]["lastSeen"].isNull());
}

TEST_F(SocialTest, RemovingAndBlockingChangeBothSides) {
    befriend();
    EXPECT_TRUE(succeed("RemoveFriendCommand", {{"friendId", rivalId}, {"block", false}})["exception"].isNull());
    rival->waitUntil(
        [&] { return last(*rival, "FriendDataUpdatedMessage")["updatedFriendData"]["friends"].size() == 0; });
    // Removing somebody who is no friend any more is answered in the result; the command itself
    // goes through.
    EXPECT_EQ(errorOf(succeed("RemoveFriendCommand", {{"friendId", rivalId}, {"block", false}})), "NOT_FRIENDS");

    // That the same code works again shows that a removal without block leaves no trace that
    // hinders a new friendship.
    befriend();
    EXPECT_TRUE(succeed("RemoveFriendCommand", {{"friendId", rivalId}, {"block", true}})["exception"].isNull());
    client->waitUntil(
        [&] { return last(*client, "FriendDataUpdatedMessage")["updatedFriendData"]["blockedIds"].size() == 1; });
    // Blocking also ends the friendship: the rival moves from friends to blockedIds and is not in
    // both.
    EXPECT_EQ(last(*client, "FriendDataUpdatedMessage")["updatedFriendData"]["friends"].size(), 0u);
    // A blocked player's code no longer works, either way round.
    EXPECT_EQ(errorOf(rival->run("ConsumeFriendReferralCodeCommand", {{"referralCode", myCode}})["result"]),
              "INVALID_REFERRAL_CODE");
    // The one who blocked is refused as well. Both get the answer that an unknown code gets, so it
    // does not tell them that a block is the cause.
    EXPECT_EQ(errorOf(succeed("ConsumeFriendReferralCodeCommand", {{"referralCode", rivalCode}})),
              "INVALID_REFERRAL_CODE");
}

// Follows one gift of 25 coins: the client sends it, the rival accepts it and is paid, which
// leaves a gift from the rival waiting for the client, who accepts that in turn. Pending gifts go
// from 1 to 0 for the rival and then to 1 for the client.
TEST_F(SocialTest, GiftsGoOnceAndAcceptingPaysAndSendsOneBack) {
    befriend();
    const auto sent =
        succeed("AcceptAndSendGiftsCommand", {{"initialSend", true}, {"friendUserIds", Json::array({rivalId})}});
    EXPECT_EQ(sent["giftResults"][rivalId]["sentGift"]["coins"].integer(), 25);
    // A second first gift does nothing.
    const auto again =
        succeed("AcceptAndSendGiftsCommand", {{"initialSend", true}, {"friendUserIds", Json::array({rivalId})}});
    EXPECT_EQ(errorOf(again["giftResults"][rivalId]), "ALREADY_SENT");
    // Still one pending gift, so the refused second sending did not put another beside the first.
    EXPECT_EQ((*host)->playerValueOf(rivalId, "gift.pendingGifts").items().size(), 1u);

    // Read just before accepting, so that the check is on the difference and does not depend on
    // what a new account starts with.
    const auto coins = (*host)->playerValueOf(rivalId, "wallet.virtual").integer();
    const auto accepted =
        rival->run("AcceptAndSendGiftsCommand", {{"initialSend", false}, {"friendUserIds", Json::array({me})}});
    EXPECT_EQ(accepted.atPath("result.giftResults")[me]["receivedGift"]["coins"].integer(), 25);
    EXPECT_EQ((*host)->playerValueOf(rivalId, "wallet.virtual").integer(), coins + 25);
    EXPECT_EQ((*host)->playerValueOf(rivalId, "gift.pendingGifts").items().size(), 0u);
    // The rival made no sending of its own: this gift came from accepting, although initialSend
    // was false.
    EXPECT_EQ(mine("gift.pendingGifts").items().size(), 1u);
    EXPECT_EQ(mine("gift.pendingGifts").items()[0]["senderUserId"].text(), rivalId);

    // Accepting the same gift twice pays once.
    const auto twice =
        rival->run("AcceptAndSendGiftsCommand", {{"initialSend", false}, {"friendUserIds", Json::array({me})}});
    EXPECT_EQ(errorOf(twice.atPath("result.giftResults")[me]), "NO_GIFT");
    // The balance is compared with the same `coins` as before, so a second payment would show as
    // 50 more.
    EXPECT_EQ((*host)->playerValueOf(rivalId, "wallet.virtual").integer(), coins + 25);

    // Without ids every pending gift is accepted.
    const auto myCoins = mine("wallet.virtual").integer();
    succeed("AcceptAndSendGiftsCommand", {{"initialSend", false}});
    EXPECT_EQ(mine("wallet.virtual").integer(), myCoins + 25);
}

TEST_F(SocialTest, ARewardMessagePaysOnceAndLeavesTheInbox) {
    // The inbox arrived with the login in SetUp. This is a copy, so the claim below does not
    // change it.
    const auto inbox = last(*client, "MessagesUpdatedMessage");
    ASSERT_TRUE(inbox["orderedIds"].contains(Json("reward.welcome.coins")));
    EXPECT_EQ(inbox["updatedMessages"]["news.welcome"]["type"].text(), "NewsMessageItem");

    const auto coins = mine("wallet.virtual").integer();
    const auto claimed = succeed("ClaimRewardMessageItemCommand", {{"messageId", "reward.welcome.coins"}});
    EXPECT_EQ(claimed["rewardedItems"].items().size(), 1u);
    EXPECT_EQ(mine("wallet.virtual").integer(), coins + 200);
    // Only a new push can pass this: if the claim sent none, last() would still find the login's
    // message, which lists the id.
    EXPECT_FALSE(last(*client, "MessagesUpdatedMessage")["orderedIds"].contains(Json("reward.welcome.coins")));

    // Claiming again, or claiming a message that is news and holds no reward, refuses the command
    // itself instead of answering with an exception in the result. The balance after both must
    // still be the one after the first claim.
    expectRefused("ClaimRewardMessageItemCommand", {{"messageId", "reward.welcome.coins"}});
    expectRefused("ClaimRewardMessageItemCommand", {{"messageId", "news.welcome"}});
    EXPECT_EQ(mine("wallet.virtual").integer(), coins + 200);
}

TEST_F(SocialTest, AReportIsKeptUnderBothPlayersAndItsMistakesAreRefused) {
    // Goes through succeed, so a report that is turned down must still come back as a result.
    // Reports that refuse the whole command are sent with expectRefused instead.
    const auto report = [&](Json params) {
        return succeed("AddFlaggedContentCommand", {{"flaggedContentParams", params}});
    };
    EXPECT_TRUE(report({{"flaggedUserId", rivalId},
                        {"reasons", Json::array({"PLAYER_NAME", "PLAYER_PICTURE", "PLAYER_NAME"})},
                        {"notes", "Rude name"}})["success"]
                    .flag());
    auto& shared = (*host)->world().shared;
    const auto ids = shared.idsFor("flaggedContent", rivalId);
    ASSERT_EQ(ids.size(), 1u);
    // The same id is found under the reporter, so there is one record that both players lead to,
    // not a copy for each.
    EXPECT_EQ(shared.idsFor("flaggedContent", me), ids);
    const auto kept = shared.load("flaggedContent", ids[0]);
    EXPECT_EQ(kept["reporterId"].text(), me);
    // In the order they were ticked, each once.
    EXPECT_EQ(kept["reasons"], Json::array({"PLAYER_NAME", "PLAYER_PICTURE"}));
    EXPECT_EQ(kept["notes"].text(), "Rude name");
    // A member that was not sent reads as null in the stored report.
    EXPECT_TRUE(kept["context"].isNull());

    // Nothing ticked and no words is still a report.
    EXPECT_TRUE(report({{"flaggedUserId", rivalId}})["success"].flag());
    EXPECT_EQ(shared.idsFor("flaggedContent", rivalId).size(), 2u);

    // Reporting oneself or an unknown player is a mistake answered in the result. A reason that is
    // not known, or notes that are not text, refuse the command.
    const auto self = report({{"flaggedUserId", me}, {"reasons", Json::array({"PLAYER_NAME"})}});
    EXPECT_FALSE(self["success"].flagOr(false));
    EXPECT_EQ(errorOf(self), "SELF_ID");
    EXPECT_EQ(errorOf(report({{"flaggedUserId", "nobody"}})), "UNKNOWN_USER");
    expectRefused("AddFlaggedContentCommand",
                  {{"flaggedContentParams", {{"flaggedUserId", rivalId}, {"reasons", Json::array({"HAIRCUT"})}}}});
    expectRefused("AddFlaggedContentCommand",
                  {{"flaggedContentParams", {{"flaggedUserId", rivalId}, {"notes", Json::array()}}}});
    // The two refused commands named the rival, so a third id here would mean that one was stored
    // before its contents were checked.
    EXPECT_EQ(shared.idsFor("flaggedContent", rivalId).size(), 2u);
}

// One player's reports cannot fill the storage: 20 reports of 3 MB each once grew it by 63 MB.
TEST_F(SocialTest, AReportsWordsAreCutShortAndAPlayersReportsAreBoundedByDay) {
    // Answers just the error, empty when the report was accepted. Notes and context left out are
    // sent as null, which must be accepted too.
    const auto report = [&](const std::string& flaggedUserId, Json notes = {}, Json context = {}) {
        return errorOf(succeed("AddFlaggedContentCommand", {{"flaggedContentParams",
                                                             {{"flaggedUserId", flaggedUserId},
                                                              {"reasons", Json::array({"CHAT"})},
                                                              {"notes", std::move(notes)},
                                                              {"context", std::move(context)}}}}));
    };
    auto& shared = (*host)->world().shared;
    std::string accented;
    // Each round adds one letter of two bytes, so the notes come to 2.8 MB. Together with the
    // context of 500,000 bytes the report is over 3 MB.
    for (int i = 0; i < 1'400'000; ++i) accented += "\xc3\xa9";
    EXPECT_EQ(report(rivalId, accented, std::string(500'000, 'x')), "");
    const auto kept = shared.load("flaggedContent", shared.idsFor("flaggedContent", rivalId).at(0));
    // substr counts bytes, so 2,000 of them are 1,000 whole letters. The long text is shortened
    // and kept, not refused, and the context has a smaller bound of its own.
    EXPECT_EQ(kept["notes"].text(), accented.substr(0, 2'000));
    EXPECT_EQ(kept["context"].text(), std::string(1'000, 'x'));

    // Three of one player in a day, as a player might report a name, a picture and the chat.
    EXPECT_EQ(report(rivalId, "Rude"), "");
    EXPECT_EQ(report(rivalId), "");
    // The long report above was the first of the three, so this is the fourth about the rival.
    EXPECT_EQ(report(rivalId), "DAILY_LIMIT_REACHED");
    EXPECT_EQ(shared.idsFor("flaggedContent", rivalId).size(), 3u);
    // Twenty in all; a board's bots stand in for other players.
    for (int seat = 0; seat < 17; ++seat)
        EXPECT_EQ(report("bot:tournament:location_1.hourly.0.1." + std::to_string(seat)), "") << seat;
    // With 3 about the rival and 17 about seats 0 to 16, this is the 21st. It is the first about
    // seat 17, so the bound on all reports refuses it and not the one on a single player.
    EXPECT_EQ(report("bot:tournament:location_1.hourly.0.1.17"), "DAILY_LIMIT_REACHED");
    EXPECT_TRUE(shared.idsFor("flaggedContent", "bot:tournament:location_1.hourly.0.1.17").empty());

    // A day later both bounds have room again. The report about seat 17 that was refused now goes
    // through, which shows that the count stood in its way and not the id.
    clock.advance(24 * 3600);
    EXPECT_EQ(report(rivalId), "");
    EXPECT_EQ(report("bot:tournament:location_1.hourly.0.1.17"), "");
}

// Requests waiting for one player could each be accepted, so no more wait than the friends list has room for: else any
// number of accounts could grow the player's friend data, and every push of it, without end.
TEST_F(SocialTest, APlayerReceivesNoMoreRequestsThanTheFriendsListHasRoomFor) {
    (*host)->changePlayerOf(rivalId, [](Player& player) {
        // Friends and waiting requests count together: 98 friends and the requests of `client` and
        // `second` make 100, so the one of `third` finds no room. The friends are written straight
        // into the record, since making 98 accounts is not needed for the count.
        for (int i = 0; i < 98; ++i)
            friendDataOf(player)["friends"]["someone-" + std::to_string(i)] = {
                {"source", "Invited"}, {"networkUserIds", Json::object()}, {"createTime", "2025-06-01T00:00:00Z"}};
    });
    // Counts in the stored record, not in what was pushed, and counts only requests received,
    // since the list may hold messages of other types.
    const auto received = [&] {
        return std::ranges::count_if(
            (*(*host)->world().accounts.findPlayer(rivalId))["notes"]["friends"]["messages"].items(),
            [](const Json& message) { return message["type"] == "ReceivedFriendRequestMessage"; });
    };
    const auto before = rival->messages.size();
    EXPECT_EQ(errorOf(succeed("SendFriendRequestCommand", {{"friendId", rivalId}})), "");
    // A request changes no friends, so their presence is not sent again; a request made twice changes nothing.
    rival->waitUntil([&] { return rival->messages.size() > before; });
    EXPECT_EQ(errorOf(succeed("SendFriendRequestCommand", {{"friendId", rivalId}})), "");
    // Lets anything still on its way arrive, so that a push caused by the repeated request would
    // be counted on the next line.
    sockets->pump();
    // One message in all: the friend data of the first request. A presence push or an answer to
    // the repeated request would make it two or more.
    ASSERT_EQ(rival->messages.size(), before + 1);
    EXPECT_EQ(rival->messages.back()["type"], "FriendDataUpdatedMessage");

    auto second = loggedInClient("second-token");
    EXPECT_EQ(errorOf(second.run("SendFriendRequestCommand", {{"friendId", rivalId}})["result"]), "");
    auto third = loggedInClient("third-token");
    EXPECT_EQ(errorOf(third.run("SendFriendRequestCommand", {{"friendId", rivalId}})["result"]),
              "FRIEND_MAX_FRIENDS_REACHED");
    // The refused request left nothing behind, and the repeated one of `client` counts once.
    EXPECT_EQ(received(), 2);
    // Room again once one is answered.
    EXPECT_EQ(errorOf(rival->run("DeclineFriendRequestCommand", {{"friendId", me}, {"block", false}})["result"]), "");
    EXPECT_EQ(errorOf(third.run("SendFriendRequestCommand", {{"friendId", rivalId}})["result"]), "");
    // Two again, but now from `second` and `third`: the declined request gave up its place.
    EXPECT_EQ(received(), 2);
}

// The game keeps the time of every request it is told of among its settings, which the server stores up to a bound: a
// request withdrawn and made again over and over must not bring a new time each round.
TEST_F(SocialTest, ARequestMadeAgainWithinADayKeepsItsTime) {
    // Waits for a list with something in it, because at(0) throws on an empty one. The timestamp
    // is returned as a copy, since the message it is read from is gone once the lambda ends.
    const auto timeOfRequest = [&] {
        rival->waitUntil(
            [&] { return last(*rival, "FriendDataUpdatedMessage")["updatedFriendData"]["messages"].size(); });
        return last(*rival, "FriendDataUpdatedMessage")["updatedFriendData"]["messages"].items().at(0)["timestamp"];
    };
    succeed("SendFriendRequestCommand", {{"friendId", rivalId}});
    const auto first = timeOfRequest();
    // The rounds fall 1, 2 and 3 hours after the first request, and each must still show the first
    // time, although the request was withdrawn in between.
    for (int round = 0; round < 3; ++round) {
        clock.advance(3600);
        succeed("CancelFriendRequestCommand", {{"friendId", rivalId}});
        succeed("SendFriendRequestCommand", {{"friendId", rivalId}});
        EXPECT_EQ(timeOfRequest(), first) << round;
    }
    // Now 27 hours have passed since the first request and 24 since the latest, so a new time is
    // due. The test does not tell from which of the two the day is counted.
    clock.advance(24 * 3600);
    succeed("CancelFriendRequestCommand", {{"friendId", rivalId}});
    succeed("SendFriendRequestCommand", {{"friendId", rivalId}});
    EXPECT_NE(timeOfRequest(), first);
}

// A board's bot is stored once turned to, but an id that no board of the server seats names nobody: otherwise a
// client could fill the storage with bots of its own making.
TEST_F(SocialTest, OnlyABotThatABoardSeatsCanBeBefriendedOrReported) {
    // The two commands name the same mistake differently: a request answers INVALID_FRIEND and a
    // report UNKNOWN_USER.
    const auto befriend = [&](const std::string& botId) {
        return errorOf(succeed("SendFriendRequestCommand", {{"friendId", botId}}));
    };
    const auto report = [&](const std::string& botId) {
        return errorOf(succeed("AddFlaggedContentCommand", {{"flaggedContentParams", {{"flaggedUserId", botId}}}}));
    };
    const auto stored = [&](const std::string& botId) {
        return (*host)->world().accounts.findPlayer(botId) != nullptr;
    };

    // Each id misses a seated bot in its own way: a seat past the last, a missing seat, a
    // location, board or kind that is not there. A zero in front, as in 07 or 00, is refused as
    // well, for otherwise one seat could be stored under any number of spellings.
    for (const std::string botId :
         {"bot:made-up", "bot:tournament:location_1.hourly.0.1.20", "bot:tournament:location_1.hourly.0.1.07",
          "bot:tournament:location_1.hourly.00.1.7", "bot:tournament:location_1.hourly.1.1.7",
          "bot:tournament:location_1.hourly.0.2.7", "bot:tournament:location_9.hourly.0.1.7",
          "bot:tournament:location_1.hourly.0.1", "bot:adventure:river_run.3", "bot:duel:1"}) {
        EXPECT_EQ(befriend(botId), "INVALID_FRIEND") << botId;
        EXPECT_EQ(report(botId), "UNKNOWN_USER") << botId;
        expectRefused("UnblockFriendRequestCommand", {{"friendId", botId}});
        // Checked after all three commands, because a lookup that stored the bot first and refused
        // afterwards would fill the storage just the same.
        EXPECT_FALSE(stored(botId)) << botId;
    }

    // Seats 19 and 0 are the two ends of the range; seat 20 was refused above. One bot is
    // befriended and the other reported, so each command is shown to store a bot by itself.
    const std::string seated = "bot:tournament:location_1.hourly.0.1.19",
                      reported = "bot:tournament:location_2.daily.0.1.0";
    EXPECT_EQ(befriend(seated), "");
    EXPECT_EQ(report(reported), "");
    EXPECT_TRUE(stored(seated));
    EXPECT_TRUE(stored(reported));
}

TEST_F(SocialTest, ADeletedAccountLeavesItsFriendsLists) {
    befriend();
    // The deletion is asked for here, but the test looks for its effect only after the clock has
    // moved and the due tasks have run.
    rival->run("RequestAccountDeletionCommand", {{"doDeletion", true}});
    rival->disconnect();
    sockets->pump();
    // Fifteen days are enough for the account to be gone. The test does not show how much sooner
    // that would happen.
    clock.advance(15 * 24 * 3600);
    (*host)->runDueTasks();

    EXPECT_FALSE((*host)->world().accounts.findPlayer(rivalId));
    // The client is still connected and must hear by a push that the friend is gone, without
    // asking.
    client->waitUntil(
        [&] { return !last(*client, "FriendDataUpdatedMessage")["updatedFriendData"]["friends"].has(rivalId); });
    // A new login must give the same list, so the rival has to be gone from what the server keeps
    // and not just from the push.
    EXPECT_EQ(succeed("UserLoginCommand").atPath("user.id"), me);
    EXPECT_FALSE(last(*client, "FriendDataUpdatedMessage")["updatedFriendData"]["friends"].has(rivalId));
}

// Each byte that is not valid UTF-8 becomes one U+FFFD: one for ff, one for c3, which begins a
// letter that does not follow, and three for ed a0 80, a surrogate, which UTF-8 does not allow.
// The name is written as two literals because C and d are hex digits and would otherwise be read
// as part of \xc3.
TEST_F(SocialTest, ANameWithBrokenBytesReachesOthersAsValidText) {
    (*host)->setPlayerValueOf(rivalId, "username",
                              Json("Ab\xff\xc3"
                                   "Cd\xed\xa0\x80"));
    const auto info = succeed("GetSocialUserInfoCommand", {{"userIds", Json::array({rivalId})}});
    // The raw byte must be nowhere in the reply, not merely missing from the name.
    EXPECT_EQ(info.dump().find('\xff'), std::string::npos);
    EXPECT_NE(info.dump().find("Ab\uFFFD\uFFFDCd\uFFFD\uFFFD\uFFFD"), std::string::npos) << info.dump();
}

} // namespace
} // namespace tidelark::server
