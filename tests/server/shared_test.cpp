// Players that meet on one server: commands that reach another player, work that runs with no command, bots and
// leaderboards, and what a restart keeps of them.
#include "platform/codec/digest.h"
#include "platform/log.h"
#include "platform/net/system_network.h"
#include "server/commands/command_runner.h"
#include "server/fronts/socket_server.h"
#include "server/game/player.h"
#include "server/session/sessions.h"
#include "server/shared/bots.h"
#include "server/support/refusal.h"
#include "server/world.h"
#include "tests/server/test_client.h"

#include <fmt/format.h>

#include <mutex>
#include <utility>

namespace tidelark::server {
namespace {

using namespace std::chrono_literals;

/// A task that tells the player it names when its time has come, unless its record has gone.
void remind(TaskCall& task) {
    if (!task.data["record"].isNull() && !task.world.shared.has("reminder", task.subject)) return;
    task.pushTo(task.data["userId"].text(), {{"topic", "debug"}, {"type", "Reminder"}, {"subject", task.subject}});
}
const Task reminder{"test.remind", remind};

/// Tells every other player who is logged in, as a friend list would.
void tellOthers(TaskCall& task, std::string_view userId, const Presence& presence) {
    for (const auto& other : task.world.sessions->loggedInUserIds())
        if (other != userId)
            task.pushTo(other, {{"topic", "friend"},
                                {"type", "Presence"},
                                {"userId", userId},
                                {"connected", presence.connected},
                                {"seen", presence.lastSeen ? Json(formatTime(*presence.lastSeen)) : Json()}});
}
const PresenceWatch presenceWatch{"test.others", tellOthers};

const Task failing{"test.fail", [](TaskCall& task) {
                       task.playerById(task.subject).earn("Virtual", 1000);
                       throw Refusal("REQUIREMENTS_NOT_MET", "No");
                   }};

std::atomic<int> tasksRun = 0;
const Task counter{"test.count", [](TaskCall&) { ++tasksRun; }};

/// A bot that fishes at its own pace and tells its opponent of each catch.
void fishAgainst(BotTurn& turn) {
    const auto match = turn.world.shared.load("match", turn.subject);
    if (match.isNull()) return;
    runAs(turn.effects, turn.bot.id, "CastCommand",
          {{"locationId", turn.bot.selectedLocationId()}, {"boosts", Json::array()}});
    // Landed at once, as only an instant catch may be.
    turn.bot.user["fish"]["instantCatch"]["amount"] = std::int64_t(1);
    runAs(turn.effects, turn.bot.id, "KeepFishCommand", {{"useInstantCatch", true}, {"reelBonus", 100 * turn.skill()}});
    turn.effects.push(match["opponent"].text(), {{"topic", "debug"}, {"type", "BotCaught"}, {"bot", turn.bot.id}});
    turn.next(std::chrono::duration_cast<Ticks>(10s));
}
const BotRole fisher{"test.fisher", fishAgainst};

/// The frames of one turn of the socket server, handed over one at a time.
std::function<bool()> framesOf(std::vector<std::function<void()>> frames) {
    return [frames = std::move(frames), next = std::size_t(0)]() mutable {
        if (next == frames.size()) return false;
        frames[next++]();
        return true;
    };
}

class SharedTest : public ServerTest {
protected:
    void SetUp() override {
        start({.debugCommands = true});
        ASSERT_EQ(client->connect(), "CREATED");
        me = succeed("UserLoginCommand").atPath("user.id").text();
        rival.emplace(newGuest("rival-token"));
        ASSERT_EQ(rival->connect(), "CREATED");
        rivalId = rival->run("UserLoginCommand").atPath("result.user.id").text();
    }

    World& world() { return (*host)->world(); }

    /// Runs `work` as one transaction, as a command does.
    void transact(const std::function<void(Effects&)>& work) {
        auto transaction = world().accounts.transaction();
        Effects effects(world());
        work(effects);
        effects.save();
        transaction.commit();
        effects.deliver();
    }

    std::vector<Json> messagesOf(const TestClient& someone, std::string_view type) {
        std::vector<Json> found;
        for (const auto& message : someone.messages)
            if (message["type"] == type) found.push_back(message);
        return found;
    }

    /// Lets time pass, and what the server sends then arrive.
    void pass(double seconds) {
        clock.advance(seconds);
        for (int pump = 0; pump < 4; ++pump) sockets->pump();
    }

    std::string me;
    std::string rivalId;
    std::optional<TestClient> rival;
};

TEST_F(SharedTest, ACommandChangesTwoPlayersAndPushesToTheOther) {
    (*host)->setPlayerValueOf(me, "wallet.virtual", 500);
    (*host)->setPlayerValueOf(rivalId, "wallet.virtual", 20);
    const auto before = rival->messages.size();

    succeed("DebugTransferCommand", {{"userId", rivalId}, {"amount", 200}});
    EXPECT_EQ(sideband.atPath("wallet.virtual"), 300);
    EXPECT_EQ((*host)->playerValueOf(rivalId, "wallet.virtual"), 220);
    rival->waitUntil([&] { return !messagesOf(*rival, "DebugTransferMessage").empty(); });
    ASSERT_EQ(rival->messages.size(), before + 2);
    // The rival's client learns its new wallet first, then what brought it.
    EXPECT_EQ(rival->messages[before].atPath("sideband.wallet.virtual"), 220);
    EXPECT_EQ(rival->messages[before + 1]["fromUserId"], me);

    // Both or neither: a payment the wallet cannot cover leaves the rival as it was, and so does an unknown one.
    for (const auto& [userId, amount] : {std::pair(rivalId, 301), std::pair(std::string("nobody"), 1)}) {
        expectRefused("DebugTransferCommand", {{"userId", userId}, {"amount", amount}});
        EXPECT_EQ((*host)->playerValueOf(rivalId, "wallet.virtual"), 220);
    }
}

TEST_F(SharedTest, APushWaitsForAnOfflinePlayerAndReachesItOnResume) {
    rival->disconnect();
    succeed("DebugPushCommand", {{"userId", rivalId}, {"message", {{"topic", "debug"}, {"type", "Hello"}}}});
    // Nobody to give it to: dropped without a fault.
    succeed("DebugPushCommand", {{"userId", "unknown"}, {"message", {{"type", "Hello"}}}});
    EXPECT_TRUE(messagesOf(*rival, "Hello").empty());

    ASSERT_EQ(rival->connect(), "RESUMED");
    rival->waitUntil([&] { return !messagesOf(*rival, "Hello").empty(); });
    EXPECT_EQ(messagesOf(*rival, "Hello").size(), 1);

    // Nor is there anyone once the account is gone, though its session lives on a little.
    world().accounts.deletePlayer(rivalId);
    succeed("DebugPushCommand", {{"userId", rivalId}, {"message", {{"topic", "debug"}, {"type", "Hello"}}}});
    pass(0);
    EXPECT_EQ(messagesOf(*rival, "Hello").size(), 1);
}

TEST_F(SharedTest, APlayerWhoComesAndGoesIsSeenByTheOthers) {
    pass(0);
    ASSERT_FALSE(messagesOf(*client, "Presence").empty());
    EXPECT_EQ(messagesOf(*client, "Presence").back()["connected"], true);

    pass(5);
    rival->disconnect();
    pass(0);
    EXPECT_EQ(messagesOf(*client, "Presence").back()["connected"], false);
    EXPECT_EQ(messagesOf(*client, "Presence").back()["seen"], "2025-06-02T12:00:05Z");
    EXPECT_FALSE(world().sessions->presenceOf(rivalId).connected);

    ASSERT_EQ(rival->connect(), "RESUMED");
    pass(0);
    EXPECT_EQ(messagesOf(*client, "Presence").back()["connected"], true);
    EXPECT_TRUE(world().sessions->presenceOf(rivalId).connected);

    // Sessions that are dropped whole take their players offline with them.
    (*host)->forgetSessions();
    EXPECT_FALSE(world().sessions->presenceOf(rivalId).connected);
    EXPECT_FALSE(world().sessions->presenceOf(me).connected);
}

// They follow a commit that failed, so the store may fail again as they go: no one stays online without a session.
TEST_F(SharedTest, SessionsDroppedWholeWhileTheStoreFailsTakeEveryPlayerOffline) {
    pass(0);
    ASSERT_TRUE(world().sessions->presenceOf(me).connected);
    ASSERT_TRUE(world().sessions->presenceOf(rivalId).connected);
    auto& database = world().accounts.database();
    database.run("CREATE TEMP TRIGGER failing BEFORE INSERT ON main.tasks BEGIN SELECT RAISE(ABORT, 'disk I/O error'); "
                 "END");
    EXPECT_NO_THROW((*host)->forgetSessions());
    database.run("DROP TRIGGER failing");
    EXPECT_FALSE(world().sessions->presenceOf(me).connected);
    EXPECT_FALSE(world().sessions->presenceOf(rivalId).connected);
    EXPECT_TRUE(world().sessions->loggedInUserIds().empty());
}

TEST_F(SharedTest, AScheduledTaskRunsOnTheClockWithoutACommand) {
    transact([&](Effects&) {
        world().shared.save("reminder", "kept", {{"note", 1}}, {me});
        world().shared.save("reminder", "ended", {{"note", 2}}, {me});
        world().scheduler.schedule(world().now() + 20s, "test.remind", "kept", {{"userId", me}, {"record", true}});
        world().scheduler.schedule(world().now() + 10s, "test.remind", "ended", {{"userId", me}, {"record", true}});
        world().scheduler.schedule(world().now() + 30s, "test.remind", "plain", {{"userId", me}});
    });
    // A task for something that has ended does nothing.
    transact([&](Effects&) { world().shared.remove("reminder", "ended"); });

    pass(19);
    EXPECT_TRUE(messagesOf(*client, "Reminder").empty());
    pass(1);
    ASSERT_EQ(messagesOf(*client, "Reminder").size(), 1);
    EXPECT_EQ(messagesOf(*client, "Reminder")[0]["subject"], "kept");
    pass(3600);
    EXPECT_EQ(messagesOf(*client, "Reminder").size(), 2);
}

TEST_F(SharedTest, ATaskThatFailsIsUndoneAndDroppedAndTheNextStillRuns) {
    const auto coins = number("wallet.virtual");
    transact([&](Effects&) {
        world().scheduler.schedule(world().now() + 1s, "test.fail", me);
        world().scheduler.schedule(world().now() + 1s, "test.remind", "next", {{"userId", me}});
    });
    pass(1);
    EXPECT_EQ(messagesOf(*client, "Reminder").size(), 1);
    EXPECT_EQ(number("wallet.virtual"), coins);
    EXPECT_TRUE(
        std::ranges::none_of(world().scheduler.pending(me), [](const auto& task) { return task.kind == "test.fail"; }));
}

TEST_F(SharedTest, MidnightResetsTheDayOfAPlayerWhoIsLoggedIn) {
    (*host)->setPlayerValueOf(me, "fish.dailyCatchLimit.totalCaught", 7);
    const auto before = messagesOf(*client, "UserStateUpdatedMessage").size();
    pass(12 * 3600 + 1);
    EXPECT_GT(messagesOf(*client, "UserStateUpdatedMessage").size(), before);
    EXPECT_EQ(value("fish.dailyCatchLimit.totalCaught"), 0);
    EXPECT_EQ(value("fish.dailyCatchLimit.expireTime"), "2025-06-04T00:00:00Z");
}

TEST_F(SharedTest, ABotPlaysThroughTheRulesAndIsDescribedLikeAPlayer) {
    const std::string botId = "bot:duel:7";
    transact([&](Effects& effects) {
        auto& bot = ensureBot(effects, botId, skillFor(effects.player(me)));
        EXPECT_EQ(botConfigOf(bot), Json::object());
        world().shared.save("match", "m1", {{"opponent", me}}, {me, botId});
        startBot(world(), "test.fisher", botId, "m1", world().now() + 3s);
    });
    pass(3);
    EXPECT_EQ(messagesOf(*client, "BotCaught").size(), 1);
    EXPECT_GT((*host)->playerValueOf(botId, "fish.dailyCatchLimit.totalCaught").integer(), 0);
    pass(10);
    EXPECT_EQ(messagesOf(*client, "BotCaught").size(), 2);

    // Its match gone, it stops.
    transact([&](Effects&) { world().shared.remove("match", "m1"); });
    pass(60);
    EXPECT_EQ(messagesOf(*client, "BotCaught").size(), 2);

    const auto info = succeed("GetSocialUserInfoCommand", {{"userIds", Json::array({botId, "bot:ftue:1:1"})}});
    EXPECT_FALSE(info.atPath("socialUsers.bot:duel:7.name").text().empty());
    EXPECT_TRUE(info.atPath("socialUsers.bot:duel:7.imageUrl").text().ends_with(".png"));
    // A bot that no match has made yet is described too, with the client's persona where it has one.
    EXPECT_EQ(info.atPath("socialUsers.bot:ftue:1:1.name"), "Isolde");
    EXPECT_EQ(
        succeed("UserSummaryCommand", {{"userIds", Json::array({botId})}}).atPath("userSummaries.bot:duel:7.userId"),
        botId);
    EXPECT_EQ((*host)->newestUserId(), rivalId);
}

// A board holds thousands of bots, so describing one stores nothing; befriending or reporting it later makes the
// record it was described from.
TEST_F(SharedTest, ABotFromABoardIsDescribedWithoutARecordAsItWillBeOnceMet) {
    const std::string botId = "bot:tournament:location_1.hourly.0.1.7";
    const auto describe = [&] {
        const Json ids{{"userIds", Json::array({botId})}};
        return std::pair(succeed("GetSocialUserInfoCommand", ids)["socialUsers"][botId],
                         succeed("UserSummaryCommand", ids)["userSummaries"][botId]);
    };
    const auto [info, summary] = describe();
    EXPECT_EQ(world().accounts.findPlayer(botId), nullptr);
    EXPECT_FALSE(info["name"].text().empty());
    EXPECT_EQ(summary["userId"], botId);
    EXPECT_EQ(summary["userLevel"], 1);
    const auto picture = fetch(*http, {.url = std::string(info["imageUrl"].text())});
    EXPECT_EQ(picture.status, 200);
    EXPECT_TRUE(picture.body.starts_with("\x89PNG"));

    transact([&](Effects& effects) { meetBot(effects, botId); });
    const auto [metInfo, metSummary] = describe();
    EXPECT_NE(world().accounts.findPlayer(botId), nullptr);
    EXPECT_EQ(metInfo, info);
    EXPECT_EQ(metSummary["rodSummaryData"], summary["rodSummaryData"]);

    // Only a bot's picture is drawn on demand.
    const auto url = info["imageUrl"].text();
    const auto pictures = std::string(url.substr(0, url.find("/pictures/"))) + "/pictures/";
    for (const auto& name :
         {fmt::format("bot-{}.png", toHex("someone")), std::string("bot-zz.png"), std::string("bot-.png")})
        EXPECT_EQ(fetch(*http, {.url = pictures + name}).status, 404) << name;
}

TEST(BotPicturesTest, KeepTheLatestAskedAsTheyWereDrawn) {
    const auto nameOf = [](std::string_view botId) { return fmt::format("bot-{}.png", toHex(botId)); };
    const auto a = nameOf("bot:tournament:b.0"), b = nameOf("bot:tournament:b.1"), c = nameOf("bot:tournament:b.2");
    BotPictures pictures(2);
    const auto first = pictures.find(a);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->starts_with("\x89PNG"));
    EXPECT_EQ(pictures.find(a), first);
    EXPECT_EQ(BotPictures().find(a), first);
    EXPECT_NE(pictures.find(b), first);

    // Asked again, a is the latest, so c takes b's place.
    pictures.find(a);
    EXPECT_EQ(pictures.find(c), BotPictures().find(c));
    EXPECT_EQ(pictures.size(), 2);
    EXPECT_TRUE(pictures.holds(a));
    EXPECT_FALSE(pictures.holds(b));
    EXPECT_EQ(pictures.find(b), BotPictures().find(b));
    EXPECT_FALSE(pictures.holds(a));

    for (const auto& name : {nameOf("someone"), std::string("bot-zz.png"), std::string("bot-.png"), std::string("x")})
        EXPECT_FALSE(pictures.find(name)) << name;
    EXPECT_EQ(pictures.size(), 2);
}

TEST_F(SharedTest, ASeasonedPlayerMeetsASharperBot) {
    double newcomer = 0, veteran = 0;
    transact([&](Effects& effects) {
        newcomer = skillFor(effects.player(me));
        auto& player = effects.player(rivalId);
        player.user["level"]["level"] = 12;
        player.user["h2h"] = {{"wins", 30}, {"losses", 10}};
        veteran = skillFor(player);
    });
    EXPECT_LT(newcomer, veteran);
    EXPECT_LE(veteran, 1);
}

TEST_F(SharedTest, ALeaderboardRanksAndPagesAHundredThousandEntries) {
    auto& board = world().leaderboards.of(LeaderboardKind::TournamentRound);
    transact([&](Effects&) {
        for (int entry = 0; entry < 100'000; ++entry)
            board.set("round-1", fmt::format("player-{}", entry), entry % 50'000);
        board.set("round-2", "player-0", 999'999);
    });
    EXPECT_EQ(board.size("round-1"), 100'000);

    // Of two equal scores the one reached first ranks higher: player-49999 before player-99999.
    EXPECT_EQ(board.entry("round-1", "player-49999")->rank, 1);
    EXPECT_EQ(board.entry("round-1", "player-99999")->rank, 2);
    EXPECT_EQ(board.entry("round-1", "player-25000")->rank, 49'999);
    EXPECT_FALSE(board.entry("round-1", "nobody"));

    const auto page = board.around("round-1", "player-25000", 50);
    ASSERT_EQ(page.size(), 50);
    EXPECT_EQ(page[25].userId, "player-25000");
    for (std::size_t index = 1; index < page.size(); ++index) {
        EXPECT_EQ(page[index].rank, page[index - 1].rank + 1);
        EXPECT_LE(page[index].score, page[index - 1].score);
    }
    // At the ends the page still holds 50, with the player off its middle.
    EXPECT_EQ(board.around("round-1", "player-49999", 50).front().rank, 1);
    EXPECT_EQ(board.around("round-1", "player-0", 50).back().rank, 100'000);
    EXPECT_EQ(board.around("round-1", "player-0", 50).size(), 50);

    const auto top = board.top("round-1", 3);
    EXPECT_EQ(top[2].userId, "player-49998");
    EXPECT_EQ(board.top("round-1", 2, 99'999).size(), 2);
    EXPECT_EQ(board.top("round-1", 5, 100'001).size(), 0);
    const auto middle = board.top("round-1", 2, 49'999);
    EXPECT_EQ(middle[0].userId, "player-25000");
    EXPECT_EQ(middle[1].rank, 50'000);

    transact([&](Effects&) {
        EXPECT_FALSE(board.raise("round-1", "player-49999", 10));
        EXPECT_TRUE(board.raise("round-1", "player-0", 60'000, {{"fishId", "fish_1_3"}}));
    });
    EXPECT_EQ(board.entry("round-1", "player-0")->rank, 1);
    EXPECT_EQ(board.entry("round-1", "player-0")->data["fishId"], "fish_1_3");
    const auto friends = board.among("round-1", {"player-7", "player-0", "nobody", "player-49999"});
    ASSERT_EQ(friends.size(), 3);
    EXPECT_EQ(friends[2].userId, "player-7");
    EXPECT_EQ(friends[2].rank, 3);
}

TEST_F(SharedTest, ARefusedCommandLeavesNoSharedTrace) {
    // A transaction undone takes records, tasks and scores with it.
    EXPECT_THROW(transact([&](Effects&) {
                     world().shared.save("gift", "g1", {{"from", me}}, {rivalId});
                     world().scheduler.schedule(world().now() + 1s, "test.remind", "g1", {{"userId", me}});
                     world().leaderboards.of(LeaderboardKind::Global).set("all", me, 5);
                     EXPECT_EQ(world().leaderboards.of(LeaderboardKind::Global).entry("all", me)->rank, 1);
                     throw Refusal("REQUIREMENTS_NOT_MET", "No");
                 }),
                 Refusal);
    EXPECT_TRUE(world().shared.idsFor("gift", rivalId).empty());
    EXPECT_TRUE(world().scheduler.pending("g1").empty());
    EXPECT_FALSE(world().leaderboards.of(LeaderboardKind::Global).entry("all", me));
}

TEST_F(SharedTest, AnUndoneTransactionLeavesNoStaleReadOfRecordsOrTasks) {
    auto& scheduler = world().scheduler;
    transact([&](Effects&) {
        world().shared.save("reminder", "r1", {{"note", 1}}, {me});
        scheduler.schedule(world().now() + 5s, "test.remind", "early", {{"userId", me}});
        scheduler.schedule(world().now() + 50s, "test.remind", "late", {{"userId", me}});
    });
    EXPECT_FALSE(scheduler.anyDue(world().now()));
    EXPECT_TRUE(scheduler.anyDue(world().now() + 5s));
    EXPECT_EQ(world().shared.load("reminder", "r1")["note"], 1);

    // Read again inside a transaction that is undone: what it took or wrote comes back as it was.
    EXPECT_THROW(transact([&](Effects&) {
                     ASSERT_TRUE(scheduler.takeDue(world().now() + 5s));
                     EXPECT_FALSE(scheduler.anyDue(world().now() + 5s));
                     world().shared.save("reminder", "r1", {{"note", 2}});
                     EXPECT_EQ(world().shared.load("reminder", "r1")["note"], 2);
                     throw Refusal("REQUIREMENTS_NOT_MET", "No");
                 }),
                 Refusal);
    EXPECT_TRUE(scheduler.anyDue(world().now() + 5s));
    EXPECT_EQ(world().shared.load("reminder", "r1")["note"], 1);

    // A task added earlier than the one known is seen at its own time.
    transact([&](Effects&) { scheduler.schedule(world().now() + 1s, "test.remind", "first", {{"userId", me}}); });
    EXPECT_TRUE(scheduler.anyDue(world().now() + 1s));
    pass(1);
    ASSERT_EQ(messagesOf(*client, "Reminder").size(), 1);
    EXPECT_EQ(messagesOf(*client, "Reminder")[0]["subject"], "first");
    EXPECT_FALSE(scheduler.anyDue(world().now()));
    pass(4);
    EXPECT_EQ(messagesOf(*client, "Reminder").size(), 2);
}

// The commands of one turn of the socket server share a transaction, each in one of its own.
TEST_F(SharedTest, ATurnUndoesARefusedCommandAloneAndAFailedCommitAllOfIt) {
    auto& server = host->server();
    const auto coinsOf = [&](const std::string& userId) { return server.playerValueOf(userId, "wallet.virtual"); };
    const auto myCoins = coinsOf(me).integer();
    const auto rivalCoins = coinsOf(rivalId).integer();
    const auto turn = [&] {
        const auto before = coinsOf(me).integer();
        server.changePlayerOf(me, [](Player& player) { player.earn("Virtual", 5); });
        EXPECT_THROW(server.changePlayerOf(rivalId,
                                           [](Player& player) {
                                               player.earn("Virtual", 5);
                                               throw Refusal("REQUIREMENTS_NOT_MET", "No");
                                           }),
                     Refusal);
        // Read again after the refusal, from what the turn has not committed yet.
        EXPECT_EQ(coinsOf(me), before + 5);
    };
    EXPECT_TRUE(server.runTurn(framesOf({turn})));
    EXPECT_EQ(coinsOf(me), myCoins + 5);
    EXPECT_EQ(coinsOf(rivalId), rivalCoins);

    server.faults().failedTurns = 1;
    EXPECT_FALSE(server.runTurn(framesOf({turn})));
    EXPECT_EQ(coinsOf(me), myCoins + 5) << "what a turn that was not committed read was kept";
    EXPECT_EQ(coinsOf(rivalId), rivalCoins);
    EXPECT_TRUE(server.runTurn(framesOf({turn})));
    EXPECT_EQ(coinsOf(me), myCoins + 10);
}

// A frame whose handling fails is that frame's alone: the rest of its turn is committed, and its sessions kept.
TEST_F(SharedTest, AFrameThatFailsInATurnFailsAlone) {
    auto& server = host->server();
    const auto coinsOf = [&](const std::string& userId) { return server.playerValueOf(userId, "wallet.virtual"); };
    const auto myCoins = coinsOf(me).integer();
    const auto rivalCoins = coinsOf(rivalId).integer();
    const auto earn = [&](const std::string& userId) {
        server.changePlayerOf(userId, [](Player& player) { player.earn("Virtual", 5); });
    };
    EXPECT_TRUE(server.runTurn(framesOf({
        [&] { earn(me); },
        [&] {
            server.changePlayerOf(rivalId, [](Player& player) {
                player.earn("Virtual", 5);
                throw std::logic_error("A fault in a rule");
            });
        },
        [&] { earn(me); },
        [&] { throw std::runtime_error("A fault between commands"); },
    })));
    EXPECT_EQ(coinsOf(me), myCoins + 10);
    EXPECT_EQ(coinsOf(rivalId), rivalCoins);

    // Unless the storage undid the whole turn, as SQLite does on a full or failing disk: the turn then fails whole.
    EXPECT_FALSE(server.runTurn(framesOf({
        [&] { earn(me); },
        [&] { world().accounts.database().run("ROLLBACK"); },
        [&] { earn(rivalId); },
    })));
    EXPECT_EQ(coinsOf(me), myCoins + 10);
    EXPECT_EQ(coinsOf(rivalId), rivalCoins) << "what followed was committed alone";
}

class TurnHoldTest : public ServerTest {};

// A client stands the server's turns still only on a server started with its debug commands, and for at most five
// seconds a turn: a command then waits that for each turn queued ahead of it, though pings are answered meanwhile.
TEST_F(TurnHoldTest, OnlyADebugServerLetsAClientHoldItsTurns) {
    const std::pair<bool, int> refused[] = {{false, 100}, {true, 5'001}, {true, -1}};
    for (const auto& [debugCommands, milliseconds] : refused) {
        SCOPED_TRACE(milliseconds);
        start({.debugCommands = debugCommands});
        ASSERT_EQ(client->connect(), "CREATED");
        succeed("UserLoginCommand");
        expectRefused("DebugHoldTurnsCommand", {{"milliseconds", milliseconds}});
        EXPECT_EQ((*host)->faults().turnHold, 0ms);
    }
    succeed("DebugHoldTurnsCommand", {{"milliseconds", 5'000}});
    EXPECT_EQ((*host)->faults().turnHold, 5s);
    succeed("DebugHoldTurnsCommand", {{"milliseconds", 0}});
    EXPECT_EQ((*host)->faults().turnHold, 0ms);
}

// A client hears of nothing that a turn whose commit failed, or that threw, did, and starts again from what was
// committed; what is sent between turns, such as a new session's first message, does not wait for another turn. The
// log says which it was.
TEST(SocketServerTest, ATurnThatCannotCommitAnswersNoneOfItsCommands) {
    const struct {
        const char* what;
        int Faults::* fault;
        const char* logged;
    } cases[] = {
        {"a failed commit", &Faults::failedTurns, "the commands of a turn could not be committed"},
        {"a throw", &Faults::thrownTurns, "a turn failed, and what it answered was dropped: std::bad_alloc"},
    };
    for (const auto& [what, fault, logged] : cases) {
        SCOPED_TRACE(what);
        std::mutex linesMutex;
        std::string lines;
        const LogListener listener([&](LogLevel, std::string_view line) {
            const std::lock_guard lock(linesMutex);
            lines.append(line).append("\n");
        });
        SocketServer server({.debugCommands = true});
        auto sockets = makeSystemWebSocketClient(server.certificateFile());
        const auto url = "ws" + server.plainUrl().substr(4) + "/ws-api/";
        TestClient client(*sockets, url, guestToken(what));
        // So that the command is all that the server's next turn has, and nothing of the client's own brings another.
        client.acknowledges = false;
        client.pingIntervalSeconds = 60;
        ASSERT_EQ(client.connect(), "CREATED");
        const auto coins = client.run("UserLoginCommand").atPath("result.user.wallet.virtual").integer();

        server.with([fault = fault](Server& core) { core.faults().*fault = 1; });
        const auto request = client.sendCommand("FakeRewardCommand", {{"valueType", "virtual"}, {"amount", 1}});
        EXPECT_TRUE(client.waitUntil([&] { return !client.isConnected(); }));
        EXPECT_TRUE(client.responseTo(request).isNull());
        EXPECT_EQ(client.connect(), "NOT_FOUND");
        {
            const std::lock_guard lock(linesMutex);
            EXPECT_NE(lines.find(logged), std::string::npos) << lines;
            EXPECT_EQ(lines.find("a frame could not be handled"), std::string::npos) << lines;
            EXPECT_EQ(lines.find("thread failed"), std::string::npos) << lines;
        }

        TestClient again(*sockets, url, client.token);
        again.pingIntervalSeconds = 60;
        const auto began = std::chrono::steady_clock::now();
        ASSERT_EQ(again.connect(), "CREATED");
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
        EXPECT_EQ(again.run("UserLoginCommand").atPath("result.user.wallet.virtual"), coins);
        EXPECT_EQ(
            again.run("FakeRewardCommand", {{"valueType", "virtual"}, {"amount", 1}}).atPath("sideband.wallet.virtual"),
            coins + 1);
    }
}

TEST_F(SharedTest, SharedStateSurvivesARestart) {
    transact([&](Effects&) {
        world().shared.save("friendship", "f1", {{"since", "2025-06-02"}}, {me, rivalId});
        world().leaderboards.of(LeaderboardKind::AdventureGroup).set("group-1", rivalId, 40);
        world().scheduler.schedule(world().now() + 60s, "test.remind", "after", {{"userId", me}});
    });
    const auto id = world().shared.newId("match");
    host->kill();
    host->restart();

    EXPECT_EQ(world().shared.load("friendship", "f1")["since"], "2025-06-02");
    EXPECT_EQ(world().shared.idsFor("friendship", rivalId), std::vector<std::string>{"f1"});
    EXPECT_EQ(world().shared.keysOf("friendship", "f1").size(), 2);
    EXPECT_EQ(world().leaderboards.of(LeaderboardKind::AdventureGroup).entry("group-1", rivalId)->score, 40);
    EXPECT_NE(world().shared.newId("match"), id);

    ASSERT_EQ(client->connect(), "NOT_FOUND");
    client.emplace(newClient(client->token));
    client->connect();
    succeed("UserLoginCommand");
    pass(60);
    EXPECT_EQ(messagesOf(*client, "Reminder").size(), 1);
}

TEST(SocketServerTest, RunsScheduledWorkWhileNoMessageComes) {
    SocketServer server({});
    server.with([](Server& core) {
        auto& world = core.world();
        auto transaction = world.accounts.transaction();
        world.scheduler.schedule(world.now(), "test.count");
        transaction.commit();
    });
    for (int wait = 0; wait < 100 && tasksRun == 0; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(tasksRun, 1);
}

} // namespace
} // namespace tidelark::server
