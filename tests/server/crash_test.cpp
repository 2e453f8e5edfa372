// A server killed in the middle of a crowd keeps exactly what it answered.
#include "platform/net/system_network.h"
#include "server/storage/account_store.h"
#include "tests/server/test_client.h"
#include "tests/server_process/server_process.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace tidelark::server {
namespace {

constexpr int PLAYERS = 500;

const Json EARN_A_COIN{{"valueType", "virtual"}, {"amount", 1}};

/// A player whose coins go up by one with each command, so that its record says how many of them were applied.
struct Earner {
    TestClient client;
    std::int64_t acknowledged = 0;
    std::string inFlight;
};

TEST(CrashTest, AKillUnderFiveHundredPlayersLosesAndDoublesNothing) {
    const TemporaryFolder data;
    auto sockets = makeSystemWebSocketClient();
    std::vector<Earner> earners;
    // A client answers to its own address, so none may move.
    earners.reserve(PLAYERS);
    {
        // All of them are new accounts from one address within a minute.
        ServerProcess server(
            {.dataFolder = data.path(),
             .arguments = {"--debug-commands", "--limit", fmt::format("newAccountsPerAddressPerMinute={}", PLAYERS)}});
        // Each sends its next command as soon as the last is answered. A socket that a loaded machine lets fall silent
        // resumes, as the game's does, and its command in flight is sent again.
        std::int64_t answered = 0;
        const auto drive = [&](Earner& earner) {
            if (!earner.client.isConnected()) {
                ASSERT_EQ(earner.client.connect(), "RESUMED");
                return;
            }
            const auto response = earner.client.responseTo(earner.inFlight);
            if (response.isNull()) return;
            ASSERT_TRUE(response.has("result")) << response.dump();
            // Each answer is one coin more than the last, whether it came on the socket that sent the command or
            // again after a resume.
            const auto coins = response.atPath("sideband.wallet.virtual").integer();
            ASSERT_EQ(coins, earner.acknowledged + 1) << "the server lost or doubled a command before answering it";
            earner.acknowledged = coins;
            earner.client.messages.clear();
            earner.inFlight = earner.client.sendCommand("FakeRewardCommand", EARN_A_COIN);
            ++answered;
        };
        const auto driveAll = [&] {
            sockets->pump();
            for (auto& earner : earners) drive(earner);
        };

        // They come one at a time, and those already in play go on while the others log in, a command each for every
        // few logins: the server takes a command of each player in play before a login, so a command of each for
        // every login would make the logins cost the square of the players.
        constexpr int LOGINS_BETWEEN_COMMANDS = 25;
        for (int number = 0; number < PLAYERS; ++number) {
            auto& earner = earners.emplace_back(
                TestClient(*sockets, server.socketUrl(), fmt::format("{:032x}", 0xfeed0000 + number)));
            ASSERT_EQ(earner.client.connect(), "CREATED");
            earner.acknowledged = earner.client.run("UserLoginCommand").atPath("result.user.wallet.virtual").integer();
            earner.inFlight = earner.client.sendCommand("FakeRewardCommand", EARN_A_COIN);
            if (number % LOGINS_BETWEEN_COMMANDS == 0) driveAll();
            if (testing::Test::HasFatalFailure()) return;
        }

        // The kill comes after a count of answers rather than a time, so that a loaded machine changes only how long
        // the load runs.
        answered = 0;
        const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (answered < 4 * PLAYERS && std::chrono::steady_clock::now() < giveUpAt) {
            driveAll();
            if (testing::Test::HasFatalFailure()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        server.kill();
        ASSERT_GE(answered, 4 * PLAYERS) << "the load had hardly begun";
    }

    {
        AccountStore store(data.path());
        EXPECT_EQ(store.database().run("PRAGMA integrity_check"), "ok");
        int ahead = 0;
        for (auto& earner : earners) {
            const auto userId = store.findUserByToken(earner.client.token);
            ASSERT_TRUE(userId);
            const auto coins = store.loadPlayer(*userId).atPath("user.wallet.virtual").integer();
            EXPECT_TRUE(coins == earner.acknowledged || coins == earner.acknowledged + 1)
                << coins << " coins stored, " << earner.acknowledged << " acknowledged";
            ahead += coins > earner.acknowledged;
        }
        RecordProperty("commandsInFlightApplied", ahead);
    }

    // The server starts again on the folder, and its players find what they were told.
    ServerProcess again({.dataFolder = data.path(), .arguments = {"--debug-commands"}});
    TestClient back(*sockets, again.socketUrl(), earners.front().client.token);
    ASSERT_EQ(back.connect(), "CREATED");
    const auto coins = back.run("UserLoginCommand").atPath("result.user.wallet.virtual").integer();
    EXPECT_GE(coins, earners.front().acknowledged);
    EXPECT_LE(coins, earners.front().acknowledged + 1);
}

} // namespace
} // namespace tidelark::server
