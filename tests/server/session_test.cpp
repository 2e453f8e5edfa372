/*
 * Tests how a session carries commands and pushes over sockets that are cut, stalled, dropped or
 * replaced, and what the server keeps in memory meanwhile. The client and the server run in one
 * process and exchange frames when the sockets are pumped, which waiting for a condition does as
 * well. Faults are set on the host before the traffic they are to strike. Tests of memory compare
 * the heap before and after many rounds, so they first warm up and clear the client's own
 * messages.
 */
#include "platform/codec/base64.h"
#include "platform/codec/compression.h"
#include "platform/heap.h"
#include "platform/log.h"
#include "tests/server/test_client.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include <set>

namespace tidelark::server {
namespace {

using SessionTest = ServerTest;

// A single coin, so that the balance tells how many times the command was applied.
const Json EARN_A_COIN{{"valueType", "virtual"}, {"amount", 1}};

/// Of the heap, which the server in process shares with the test: under the sanitizer, the allocator is its own.
std::int64_t bytesAllocated() {
#if __has_feature(address_sanitizer)
    // Signed, so that the difference of two readings may be negative.
    return std::int64_t(__sanitizer_get_current_allocated_bytes());
#else
    return heapBytesInUse();
#endif
}

TEST_F(SessionTest, LoginIsFollowedByEveryTopicThatTheClientWaitsFor) {
    logInAs();
    std::set<std::string> topics;
    // Answers have no topic and go in under a name of their own. The sets must be equal, so a
    // topic too many fails the test like a missing one.
    for (const auto& message : client->messages) topics.insert(message["topic"].textOr("(response)"));
    EXPECT_TRUE(client->messages.front().atPath("result.isNewUser").flag());
    EXPECT_EQ(topics, (std::set<std::string>{"(response)", "achievement", "adventure", "friend", "messaging", "ostrel",
                                             "rewardseason", "store", "tournament"}));
}

TEST_F(SessionTest, CommandsApplyOnceAndInOrderWhereverTheSocketIsCut) {
    constexpr int COMMANDS = 6;
    start({.debugCommands = true});
    client->connect();
    succeed("UserLoginCommand");

    // A command takes four frames: the request, the response and an acknowledgement of each.
    for (int frames = 0; frames < 4 * COMMANDS; ++frames) {
        SCOPED_TRACE(frames);
        const auto coins = number("wallet.virtual");
        client->messages.clear();
        (*host)->faults().cutAfterFrames = frames;
        for (int sent = 0; sent < COMMANDS; ++sent) client->sendCommand("FakeRewardCommand", EARN_A_COIN);
        // The condition never holds, so this waits until it gives up, long enough for the cut to
        // fall. The rounds cut after 0 to 23 frames, which covers each point in the exchange of
        // six commands.
        client->waitUntil([] { return false; });

        ASSERT_EQ(client->connect(), "RESUMED");
        client->waitUntil([&] { return client->messages.size() >= COMMANDS; });
        ASSERT_EQ(client->messages.size(), std::size_t(COMMANDS));
        // From a balance of 10 the answers must read 11 to 16: a lost, repeated or reordered
        // command would break the row.
        for (int index = 0; index < COMMANDS; ++index)
            EXPECT_EQ(client->messages[index].atPath("sideband.wallet.virtual"), coins + index + 1);
        sockets->pump();
    }
}

TEST_F(SessionTest, ARequestRepeatedUnderANewNumberIsAnsweredButNotAppliedAgain) {
    start({.debugCommands = true});
    client->connect();
    succeed("UserLoginCommand");
    const Json command{{"params", EARN_A_COIN}, {"type", "FakeRewardCommand"}};
    // Repeated at once, and after many more answers that the client has not acknowledged either: it holds them all.
    for (const int between : {0, 100}) {
        SCOPED_TRACE(between);
        client->messages.clear();
        const auto coins = number("wallet.virtual");
        // Both rounds use the same id, yet each adds a coin. The id guards against a repeat only
        // while its answer is unacknowledged, and the end of the first round acknowledged it.
        client->sendMessage({{"id", "same"}, {"command", command}, {"type", "ClientCommandRequest"}});
        for (int other = 0; other < between; ++other) client->sendCommand("GetBuildVersionsCommand");
        client->sendMessage({{"id", "same"}, {"command", command}, {"type", "ClientCommandRequest"}});
        // Its answer comes after those to the earlier messages, so once it is here they all are.
        succeed("GetBuildVersionsCommand");
        EXPECT_EQ(number("wallet.virtual"), coins + 1);

        std::vector<Json> answers;
        for (const auto& message : client->messages)
            if (message["commandMessageId"] == "same") answers.push_back(message);
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_NE(answers[0]["id"], answers[1]["id"]) << "each sending is a message of its own";
        for (auto& answer : answers) answer.erase("id");
        EXPECT_EQ(answers[0], answers[1]);
    }
}

TEST_F(SessionTest, ASessionKeepsWhatItSentOnceUntilItIsAcknowledgedAndThenNothingOfIt) {
    logInAs();
    // An unmeasured login, so that what a repeated login allocates only once is there before the
    // first reading.
    succeed("UserLoginCommand");
    client->acknowledges = false;
    client->messages.clear();
    const auto before = bytesAllocated();

    // Each login's answer holds the whole player, and the topics that follow it more.
    std::int64_t sent = 0, answers = 0;
    for (int login = 0; login < 20; ++login) {
        answers += std::int64_t(client->run("UserLoginCommand").dump().size());
        for (const auto& message : client->messages) sent += std::int64_t(message.dump().size());
        // The client's copies lie on the same heap and would count as kept by the session.
        client->messages.clear();
    }
    const auto kept = bytesAllocated() - before;
    // With 1,000 kB sent, 600 of them in answers, between 500 and 1,300 kB may be kept. Holding
    // each answer a second time, to repeat it on request, would come to about 1,600.
    EXPECT_GT(kept, sent / 2) << "a session that keeps less than it may have to send again";
    EXPECT_LT(kept - sent, answers / 2) << kept << " bytes kept for " << sent << " bytes sent, of them " << answers
                                        << " in answers, which a request sent again would get again";

    client->acknowledges = true;
    succeed("GetBuildVersionsCommand");
    client->messages.clear();
    EXPECT_LT(double(bytesAllocated() - before), 0.05 * double(sent)) << "kept after every envelope was acknowledged";
}

TEST_F(SessionTest, ASocketThatAStallCaughtStaysSilentUntilTheClientGivesItUp) {
    logInAs();
    (*host)->faults().stallSockets = true;
    EXPECT_FALSE((*host)->holdsStalledSockets()) << "a socket is caught only by what it receives";
    client->messages.clear();
    client->sendCommand("GetBuildVersionsCommand");
    // The frame has to arrive while the fault is on. Were the fault lifted sooner, the socket
    // might never be caught; once caught, it stays so after the lifting.
    ASSERT_TRUE(client->waitUntil([&] { return (*host)->holdsStalledSockets(); }));
    (*host)->faults().stallSockets = false;
    client->sendCommand("GetBuildVersionsCommand");
    for (int round = 0; round < 50; ++round) sockets->pump();
    EXPECT_TRUE((*host)->holdsStalledSockets());
    EXPECT_TRUE(client->messages.empty());

    client->disconnect();
    sockets->pump();
    EXPECT_FALSE((*host)->holdsStalledSockets());
    EXPECT_EQ(client->connect(), "RESUMED");
    EXPECT_FALSE((*host)->holdsStalledSockets());
}

TEST_F(SessionTest, OnlyItsOwnerResumesASessionAndOnlyForAWhile) {
    logInAs();
    auto thief = newGuest("another-token");
    thief.sessionId = client->sessionId;
    // The same answer as for a session that has expired, so a stranger does not learn that it
    // exists.
    EXPECT_EQ(thief.connect(), "NOT_FOUND");

    (*host)->faults().notReadyAnswers = 1;
    EXPECT_EQ(client->connect(), "NOT_READY");
    EXPECT_EQ(client->connect(), "RESUMED");

    client->disconnect();
    // Lets the server notice the drop before the clock jumps, so that the hour counts as time
    // without a socket.
    sockets->pump();
    clock.advance(3600);
    EXPECT_EQ(client->connect(), "NOT_FOUND");
}

TEST_F(SessionTest, AKilledServerKeepsWhatItAnsweredAndForgetsItsSessions) {
    logInAs();
    succeed("UpdateUserNameCommand", {{"name", "Isolde"}});
    host->kill();
    EXPECT_EQ(client->connect(), "");
    host->restart();
    // Sessions live in memory only, while the player's changed name is found again by a new
    // session with the same token.
    EXPECT_EQ(client->connect(), "NOT_FOUND");

    auto again = newClient(client->token);
    again.connect();
    const auto login = again.run("UserLoginCommand")["result"];
    EXPECT_EQ(login["user"]["username"], "Isolde");
    EXPECT_EQ(login["isNewUser"], false);
}

TEST_F(SessionTest, ASecondLoginEndsTheFirst) {
    logInAs();
    auto second = newClient(client->token);
    second.connect();
    EXPECT_EQ(second.run("CastCommand").atPath("exception.errorCode"), "INVALID_SESSION_ID");
    second.run("UserLoginCommand");

    // back() needs a message to look at. The login has left some, and they are not cleared before
    // this wait.
    client->waitUntil([&] { return client->messages.back()["type"] == "ServerErrorMessage"; });
    EXPECT_EQ(client->messages.back().atPath("exception.errorCode"), "INVALID_SESSION_ID");
    expectRefused("CastCommand", {{"locationId", "location_1"}});
}

TEST_F(SessionTest, ASupersededSessionGetsNoMorePushes) {
    logInAs();
    auto second = newClient(client->token);
    second.connect();
    second.run("UserLoginCommand");
    client->waitUntil([&] { return client->messages.back()["type"] == "ServerErrorMessage"; });
    client->messages.clear();
    second.messages.clear();

    (*host)->setPlayerValue("wallet.premium", 77);
    // The push to the second session shows that the change went out, without which the silence of
    // the first would prove nothing.
    second.waitUntil([&] { return !second.messages.empty() && second.messages.back()["topic"] == "user"; });
    EXPECT_EQ(second.messages.back().atPath("sideband.wallet.premium"), 77);
    for (int round = 0; round < 50; ++round) sockets->pump();
    // The text after << is evaluated only on failure, when there is a message for front() to
    // return.
    EXPECT_TRUE(client->messages.empty()) << client->messages.front().dump();
}

// A token that logs in on a new session again and again, and acknowledges nothing, would have each session keep the
// whole player in its login's answer until the session expired.
TEST_F(SessionTest, ATokenThatOpensSessionAfterSessionHoldsABoundedShareOfMemory) {
    logInAs();
    const auto token = client->token;
    std::int64_t answer = 0;
    const auto logIn = [&] {
        auto again = newClient(token);
        again.acknowledges = false;
        again.connect();
        answer = std::int64_t(again.run("UserLoginCommand").dump().size());
    };
    // Fills the account's allowance of sessions first, so that the measured logins can only
    // replace older ones.
    for (int login = 0; login < 20; ++login) logIn();
    const auto before = bytesAllocated();
    constexpr int LOGINS = 200;
    for (int login = 0; login < LOGINS; ++login) logIn();
    // Room for 20 answers after 200 logins: at 50 kB each, 1,000 kB where keeping them all would
    // take 10,000.
    EXPECT_LT(bytesAllocated() - before, LOGINS * answer / 10)
        << "each login's answer is " << answer << " bytes, and sessions of the account are not let go";
}

// An account keeps a few sessions, so one that a client opens and drops again and again costs nothing once the next
// has made it the oldest: nothing of it may wait for the time it could have been resumed.
TEST_F(SessionTest, SessionsOpenedAndDroppedOneAfterAnotherLeaveNothingBehind) {
    logInAs();
    const auto token = client->token;
    const auto openAndDrop = [&] {
        auto again = newClient(token);
        // A failed ASSERT leaves only this lambda, and the loop that calls it goes on.
        ASSERT_EQ(again.connect(), "CREATED");
        again.disconnect();
        sockets->pump();
    };
    for (int session = 0; session < 100; ++session) openAndDrop();
    const auto before = bytesAllocated();
    constexpr int SESSIONS = 1'000;
    for (int session = 0; session < SESSIONS; ++session) openAndDrop();
    // Less than 8,000 bytes for 1,000 sessions, so even one 64-bit pointer left behind by each
    // would fail.
    EXPECT_LT(bytesAllocated() - before, SESSIONS * 8) << "bytes kept after " << SESSIONS << " sessions were dropped";
}

TEST_F(SessionTest, MalformedInputGetsAnErrorAndTheSessionGoesOn) {
    logInAs();
    for (const auto* frame : {"{", "[]", "7", R"({"type":"Nonsense"})", R"({"type":"EncapsulatedMessage"})",
                              R"({"type":"AckMessage","ackSequenceNumber":"x"})"}) {
        client->messages.clear();
        client->sendFrame(frame);
        ASSERT_TRUE(client->waitUntil([&] { return !client->messages.empty(); })) << frame;
        EXPECT_EQ(client->messages.back()["type"], "ServerErrorMessage") << frame;
    }
    // No answer to this one is checked. What counts is that the commands after it are still
    // answered on the same session.
    client->sendMessage("not base64!", "BASE64_GZIP");
    expectRefused("NoSuchCommand");
    expectRefused("SetUserValueCommand", {{"valueType", "virtual"}, {"amount", 1'000'000}});
    expectRefused("CastCommand", {{"locationId", 7}});
    succeed("GetBuildVersionsCommand");
}

TEST_F(SessionTest, ReadsCompressedPayloadsAndAnswersPings) {
    logInAs();
    const Json command{{"params", {{"settings", {{"metricOn", true}}}}}, {"type", "UpdateClientSettingsCommand"}};
    const Json request{{"id", "big"}, {"command", command}, {"type", "ClientCommandRequest"}};
    client->sendMessage(encodeBase64(compress(request.dump())), "BASE64_GZIP");
    clock.advance(0.25);
    client->sendFrame(R"({"pingId":4,"type":"PingMessage"})");

    // The request went out before the ping on the same socket, so it has been read once the pong
    // is here. The clock stands still between advances, which makes both times in the pong equal.
    ASSERT_TRUE(client->waitUntil([&] { return !client->pongs.empty(); }));
    EXPECT_EQ(client->pongs[0], Json::parse(R"({"timestamp": "2025-06-02T12:00:00.25Z", "pingId": 4,
                                                "pingReceivedTime": "2025-06-02T12:00:00.25Z", "type": "PongMessage"})"));
    EXPECT_EQ(value("clientSettings.metricOn"), true);
}

TEST_F(SessionTest, AnInjectedFailureStrikesOnce) {
    logInAs();
    (*host)->faults().failCommands["CastCommand"] = "UPGRADE_REQUIRED";
    // The command lacks its location, yet the injected error is what comes back. The next one,
    // complete, goes through.
    EXPECT_EQ(client->run("CastCommand").atPath("exception.errorCode"), "UPGRADE_REQUIRED");
    succeed("CastCommand", {{"locationId", "location_1"}});
}

TEST_F(SessionTest, ChangesFromOutsideReachTheClient) {
    logInAs();
    (*host)->setPlayerValue("wallet.premium", 77);
    // No topic of the login is called "user", so an older message cannot end the wait.
    client->waitUntil([&] { return client->messages.back()["topic"] == "user"; });
    EXPECT_EQ(client->messages.back().atPath("sideband.wallet.premium"), 77);
}

TEST_F(SessionTest, TheTokenIsInNoFileAndNoLog) {
    const TemporaryFolder folder;
    std::string written;
    const LogListener listener([&](LogLevel, std::string_view line) { written += line; });
    start({.dataFolder = folder.path()});
    host->logWireTo(folder.path() / "wire.log");
    client->connect();
    // The answer holds the token itself, so the wire log would show it if answers were written out
    // unchanged.
    EXPECT_EQ(succeed("GetCurrentSocialUserInfoCommand").atPath("networkIdentity.socialNetworkUserId"), client->token);
    succeed("UserLoginCommand");

    for (const auto& file : std::filesystem::directory_iterator(folder.path())) written += readFile(file.path());
    // Proves that the commands were recorded at all; in an empty record the token would be missing
    // too.
    EXPECT_TRUE(written.find("UserLoginCommand") != written.npos);
    EXPECT_TRUE(written.find(client->token) == written.npos);
}

} // namespace
} // namespace tidelark::server
