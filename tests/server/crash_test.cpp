// A server killed in the middle of a crowd keeps exactly what it answered.
#include "platform/net/system_network.h"
#include "server/storage/account_store.h"
#include "tests/server/test_client.h"
#include "tests/server_process/server_process.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

namespace tidelark::server {
namespace {

constexpr int PLAYERS = 500;
/// How long each turn of the burst before the first kill waits between its commands and its commit: long enough that
/// the sockets hand its clients whatever it sent early, and that the kill comes before the commit even should the test
/// itself be kept off the processor for a while.
constexpr int TURN_HOLD_MILLISECONDS = 400;

/// The players earn a coin, cast and keep what bit, in turn, so that each command leaves its own mark on the record.
enum class Step { Earn, Cast, Keep };

/// The marks that the commands leave on a player's record.
struct Tally {
    std::int64_t coins = 0;
    /// Of every kind of fish, every day.
    std::int64_t caught = 0;
    bool onTheLine = false;

    bool operator==(const Tally&) const = default;
};

std::int64_t totalCaught(const Json& statsByLocation) {
    std::int64_t total = 0;
    for (const auto& [location, fishes] : statsByLocation.members())
        for (const auto& [fish, stats] : fishes.members()) total += stats["totalCaught"].integerOr(0);
    return total;
}

Tally tallyOf(const Json& user) {
    return {.coins = user.atPath("wallet.virtual").integer(),
            .caught = totalCaught(user.atPath("fishCollection.fishStats")),
            .onTheLine = user.atPath("fish.castResults").size() > 0};
}

std::string describe(const Tally& tally) {
    return fmt::format("{} coins, {} caught{}", tally.coins, tally.caught,
                       tally.onTheLine ? ", a fish on the line" : "");
}

/// Whether `after` is `before` with the step applied to it once. A keep also pays for its fish, and may bring a level.
bool appliedOnce(const Tally& before, const Tally& after, Step step) {
    switch (step) {
    case Step::Earn: return after == Tally{before.coins + 1, before.caught, before.onTheLine};
    case Step::Cast: return after == Tally{before.coins, before.caught, true} && !before.onTheLine;
    case Step::Keep: return after.coins >= before.coins && after.caught == before.caught + 1 && !after.onTheLine;
    }
    return false;
}

struct Angler {
    /// A client answers to its own address, so none may move.
    std::optional<TestClient> client;
    std::string locationId;
    /// What its last answer told it.
    Tally told;
    /// The catches of each fish that answers told of, which tell only of the fish that they change.
    std::map<std::string, std::int64_t> caughtByFish;
    Step next = Step::Earn;
    /// Empty when none is.
    std::string inFlight;
    Step inFlightStep = Step::Earn;

    void logIn() {
        const auto user = client->run("UserLoginCommand").atPath("result.user");
        ASSERT_TRUE(user.isObject());
        locationId = user.atPath("Inventory.selectedLocationId").text();
        told = tallyOf(user);
        caughtByFish.clear();
        for (const auto& [location, fishes] : user.atPath("fishCollection.fishStats").members())
            for (const auto& [fish, stats] : fishes.members())
                caughtByFish[fmt::format("{}/{}", location, fish)] = stats["totalCaught"].integerOr(0);
        inFlight.clear();
        next = told.onTheLine ? Step::Keep : Step::Earn;
    }

    void send() {
        inFlightStep = next;
        switch (next) {
        case Step::Earn:
            inFlight = client->sendCommand("FakeRewardCommand", {{"valueType", "virtual"}, {"amount", 1}});
            break;
        case Step::Cast:
            inFlight = client->sendCommand("CastCommand", {{"locationId", locationId}, {"boosts", Json::array()}});
            break;
        case Step::Keep: inFlight = client->sendCommand("KeepFishCommand", {{"reelBonus", 100}}); break;
        }
    }

    /// Takes the answer to the command in flight, if it has come, whether on the socket that sent it or again after a
    /// resume. Each tells of that command applied once.
    bool hear() {
        if (inFlight.empty()) return false;
        const auto response = client->responseTo(inFlight);
        if (response.isNull()) return false;
        EXPECT_TRUE(response.has("result")) << response.dump();
        const auto& sideband = response["sideband"];
        auto now = told;
        if (sideband.has("wallet")) now.coins = sideband.atPath("wallet.virtual").integer();
        if (sideband.has("castResults")) now.onTheLine = sideband["castResults"].size() > 0;
        for (const auto& [location, fishes] : sideband["updatedFishCollectionStats"].members())
            for (const auto& [fish, stats] : fishes.members())
                caughtByFish[fmt::format("{}/{}", location, fish)] = stats["totalCaught"].integer();
        now.caught = 0;
        for (const auto& [fish, caught] : caughtByFish) now.caught += caught;
        EXPECT_TRUE(appliedOnce(told, now, inFlightStep))
            << "the server lost or doubled a command before answering it: " << describe(told) << ", then "
            << describe(now);
        told = now;
        // A cast that nothing bit is cast again.
        next = inFlightStep == Step::Earn   ? Step::Cast
               : inFlightStep == Step::Cast ? (now.onTheLine ? Step::Keep : Step::Cast)
                                            : Step::Earn;
        inFlight.clear();
        client->messages.clear();
        return true;
    }

    /// What a record may hold: what the client was told, or that with its command in flight applied.
    void expectToMatch(const Json& user) const {
        const auto stored = tallyOf(user);
        EXPECT_TRUE(stored == told || (!inFlight.empty() && appliedOnce(told, stored, inFlightStep)))
            << describe(stored) << " stored, " << describe(told) << " acknowledged";
    }
};

class CrashTest : public testing::Test {
protected:
    const TemporaryFolder data;
    const std::unique_ptr<WebSocketClient> sockets = makeSystemWebSocketClient();
    std::vector<Angler> anglers;

    bool anyInFlight() const {
        return std::ranges::any_of(anglers, [](const Angler& angler) { return !angler.inFlight.empty(); });
    }

    /// Returns how many were answered.
    int driveAll(bool sendMore) {
        sockets->pump();
        int answered = 0;
        for (auto& angler : anglers) {
            if (!angler.client->isConnected()) {
                // A socket that a loaded machine lets fall silent resumes, as the game's does, and its command in
                // flight is sent again.
                EXPECT_EQ(angler.client->connect(), "RESUMED");
            } else if (angler.hear()) {
                ++answered;
                if (sendMore) angler.send();
            }
        }
        return answered;
    }

    /// Everyone sends at once, and the server is killed as soon as half of them are answered, while its turns still
    /// have commands to take: an answer is only safe to send once its turn is committed. With a hold, each turn is held
    /// open before its commit, so that the kill comes while the answers of a turn not committed would be on their way,
    /// were any sent early, and not only where the sockets happen to lag behind the turns. Without one, the kill lands
    /// wherever the server is, in a commit, a write of its log or a copy of the log back into the database, with
    /// commands committed and not yet answered. Every answer that it had sent is read after its death.
    void killInTheMiddle(ServerProcess& server, int holdMilliseconds) {
        const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (anyInFlight() && std::chrono::steady_clock::now() < giveUpAt) {
            driveAll(false);
            if (HasFailure()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(anyInFlight()) << "a player was never answered";
        if (holdMilliseconds > 0) {
            const auto held =
                anglers.front().client->run("DebugHoldTurnsCommand", {{"milliseconds", holdMilliseconds}});
            ASSERT_TRUE(held.has("result")) << held.dump();
            anglers.front().client->messages.clear();
        }

        // No acknowledgement takes a frame of the server's turns, which then hold only commands.
        for (auto& angler : anglers) {
            angler.client->acknowledges = false;
            angler.send();
        }
        const auto answered = [&] {
            return std::ranges::count_if(
                anglers, [](const Angler& angler) { return !angler.client->responseTo(angler.inFlight).isNull(); });
        };
        // A millisecond is nothing beside a turn's hold; without one, the kill follows the half at once.
        while (answered() < PLAYERS / 2 && std::chrono::steady_clock::now() < giveUpAt + std::chrono::minutes(1)) {
            sockets->pump();
            if (holdMilliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        server.kill();
        ASSERT_GE(answered(), PLAYERS / 2) << "the server answered too few";

        const auto allGone = [&] {
            return std::ranges::none_of(anglers, [](const Angler& angler) { return angler.client->isConnected(); });
        };
        for (int round = 0; round < 2'000 && !allGone(); ++round) {
            sockets->pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        sockets->pump();
        int heard = 0;
        for (auto& angler : anglers) heard += angler.hear();
        RecordProperty(fmt::format("answeredAtKill{}", kills.size() + 1), heard);
    }

    void expectTheRecordsToMatch() {
        AccountStore store(data.path());
        EXPECT_EQ(store.database().run("PRAGMA integrity_check"), "ok");
        int ahead = 0;
        for (const auto& angler : anglers) {
            const auto userId = store.findUserByToken(angler.client->token);
            ASSERT_TRUE(userId);
            const auto user = store.loadPlayer(*userId)["user"];
            angler.expectToMatch(user);
            ahead += tallyOf(user) != angler.told;
        }
        kills.push_back(ahead);
        RecordProperty(fmt::format("commandsInFlightApplied{}", kills.size()), ahead);
    }

    std::optional<ServerProcess> server;
    /// Of each kill, those whose stored record is their command in flight ahead of what they were told.
    std::vector<int> kills;

    void start() {
        // All of them are new accounts from one address within a minute, and keep as soon as a fish bites.
        server.emplace(ServerProcess::Options{.dataFolder = data.path(),
                                              .arguments = {"--debug-commands", "--limit",
                                                            fmt::format("newAccountsPerAddressPerMinute={}", PLAYERS),
                                                            "--limit", "fightPercentBeforeKeep=0"}});
    }
};

TEST_F(CrashTest, AKillUnderFiveHundredPlayersLosesAndDoublesNothing) {
    anglers.reserve(PLAYERS);
    start();
    // They come one at a time, and those already in play go on while the others log in, a command each for every
    // fifty logins: the server takes a command of each player in play before a login, so a command of each for every
    // login would make the logins cost the square of the players, and one for every few still took most of the test.
    constexpr int LOGINS_BETWEEN_COMMANDS = 50;
    for (int number = 0; number < PLAYERS; ++number) {
        auto& angler = anglers.emplace_back();
        angler.client.emplace(*sockets, server->socketUrl(), fmt::format("{:032x}", 0xfeed0000 + number));
        ASSERT_EQ(angler.client->connect(), "CREATED");
        angler.logIn();
        angler.send();
        if (number % LOGINS_BETWEEN_COMMANDS == 0) driveAll(true);
        if (HasFailure()) return;
    }
    // The load goes on for a count of answers rather than a time, so that a loaded machine changes only how long it
    // runs.
    int answered = 0;
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (answered < 4 * PLAYERS && std::chrono::steady_clock::now() < giveUpAt) {
        answered += driveAll(true);
        if (HasFailure()) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GE(answered, 4 * PLAYERS) << "the load had hardly begun";
    killInTheMiddle(*server, TURN_HOLD_MILLISECONDS);
    if (HasFailure()) return;
    server.reset();
    expectTheRecordsToMatch();

    // The server starts again on the folder, with no hold, every player finds what it was told, and a second kill keeps
    // that too.
    start();
    for (auto& angler : anglers) {
        const auto told = angler.told;
        const auto inFlight = angler.inFlight;
        const auto step = angler.inFlightStep;
        auto token = angler.client->token;
        angler.client.emplace(*sockets, server->socketUrl(), std::move(token));
        ASSERT_EQ(angler.client->connect(), "CREATED");
        angler.logIn();
        if (HasFailure()) return;
        EXPECT_TRUE(angler.told == told || (!inFlight.empty() && appliedOnce(told, angler.told, step)))
            << describe(angler.told) << " after the restart, " << describe(told) << " acknowledged";
    }
    killInTheMiddle(*server, 0);
    if (HasFailure()) return;
    server.reset();
    expectTheRecordsToMatch();
}

} // namespace
} // namespace tidelark::server
