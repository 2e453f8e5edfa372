/*
 * Checks how the maintenance, ostrel, build version and debug services react to what a server
 * says, with the test playing that server. Most tests start from an established session, push a
 * topic message or answer a command, and then look at the recorded failures, the events or the
 * promise. The frames that carry a message are run by the helpers, so an expectation can follow
 * directly. The last test needs no session: it checks only how the login history is kept and
 * written as JSON.
 */
#include "connection/config/build_versions_service.h"
#include "connection/config/maintenance_service.h"
#include "connection/config/ostrel_service.h"
#include "connection/config/ostrel_topic.h"
#include "connection/connection_service_api.h"
#include "connection/debug/debug_service.h"
#include "tests/connection/scripted_session.h"

#include <gmock/gmock.h>

namespace tidelark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The service and the test share `game`, so a test starts or ends a duel, or withholds the login
// data, by writing to its fields.
struct Maintenance : EstablishedSession {
    struct Game : IMaintenanceServiceSetupData {
        bool isTemporaryExemptionActive() const override { return inDuel; }
        std::optional<Promise<>> getUserLoginDataPromise() const override { return login; }
        bool inDuel = false;
        std::optional<Promise<>> login = Promise<>::resolved();
    };

    void addManagers() override {
        ServiceLocator::instance()->register_<MaintenanceServiceApi>(makeRef<MaintenanceService>(game));
    }

    // Doubled braces are literal ones to fmt, and its true and false are valid JSON as they stand.
    void announce(std::string_view state, bool windowMismatch = false, bool passthroughUser = false) {
        push(fmt::format(R"({{"maintenanceStatus": {{"state": "{}"}}, "windowMismatch": {}, "passthroughUser": {},
                             "topic": "maintenance", "type": "MaintenanceStatusUpdatedMessage"}})",
                         state, windowMismatch, passthroughUser));
    }

    Ref<Game> game = makeRef<Game>();
};

TEST_F(Maintenance, StopsOnlyThePlayersWhoAreNotExempt) {
    // As the rows have it, SCHEDULED and STRICT stop a player on a window mismatch, STRICT even
    // during a duel. LIMITED stops a player without a mismatch too, unless the player is passed
    // through or in a duel.
    const struct {
        const char* state;
        bool windowMismatch, passthroughUser, inDuel, stopped;
    } cases[] = {
        {"SCHEDULED", false, false, false, false}, {"SCHEDULED", true, false, false, true},
        {"LIMITED", false, false, false, true},    {"LIMITED", true, true, false, false},
        {"LIMITED", true, false, true, false},     {"STRICT", false, false, false, false},
        {"STRICT", true, false, true, true},
    };
    for (const auto& [state, windowMismatch, passthroughUser, inDuel, stopped] : cases) {
        failures.clear();
        game->inDuel = inDuel;
        announce(state, windowMismatch, passthroughUser);
        // The vector is built from a count and a value, so a player who is not stopped is compared
        // with an empty list and a stopped one with exactly one code.
        EXPECT_EQ(failureCodes(), std::vector(stopped ? 1 : 0, RequestErrorCode::MAINTENANCE_MODE))
            << state << windowMismatch << passthroughUser << inDuel;
    }
}

TEST_F(Maintenance, WaitsForADuelAndThenGoesByTheLatestAnnouncement) {
    // The round that stops nobody has to come first: failures are not cleared between rounds, and
    // the second begins by expecting none.
    for (const auto& [latest, stops] : {std::pair("SCHEDULED", 0u), std::pair("LIMITED", 1u)}) {
        game->inDuel = true;
        announce("LIMITED");
        announce(latest);
        EXPECT_THAT(failures, IsEmpty());
        game->inDuel = false;
        // The end of the duel is not announced to the service, which needs frames to notice it.
        settle();
        EXPECT_EQ(failures.size(), stops);
    }
}

TEST_F(Maintenance, HoldsAnnouncementsUntilTheLoginDataIsKnown) {
    std::vector<MaintenanceState> applied;
    eventBus().Subscribe<MaintenanceStatusUpdatedEvent>(connection, [&](const MaintenanceStatusUpdatedEvent& event) {
        applied.push_back(event.maintenanceStatus->state);
    });
    // First there is no login promise at all, then one that is pending. An announcement made in
    // either state has to wait.
    game->login.reset();
    announce("STRICT");
    game->login.emplace();
    announce("SCHEDULED");
    EXPECT_THAT(applied, IsEmpty());
    game->login->resolve();
    // No frame is run after the resolve, so both announcements are applied from within it, in the
    // order in which they came.
    EXPECT_THAT(applied, ElementsAre(MaintenanceState::STRICT, MaintenanceState::SCHEDULED));
    EXPECT_THAT(failures, IsEmpty());
}

using ConnectionServices = EstablishedSession;

TEST_F(ConnectionServices, OstrelReplacesTheWholeSetAndReplaysTheLatest) {
    const auto ostrel = makeRef<OstrelService>();
    // Asked for before any message, so it settles with the first set and keeps it when the second
    // arrives.
    const auto first = ostrel->getFilteredConfigs();
    push(R"({"ostrelConfigs": {"old": {"intVal": 1}}, "topic": "ostrel", "type": "OstrelConfigUpdatedMessage"})");
    push(R"({"ostrelConfigs": {"new": {"subConfigs": [{"key": "ab", "channels": ["a", "b"]}, {"channels": ["b"]}, {}]}},
             "topic": "ostrel", "type": "OstrelConfigUpdatedMessage"})");
    EXPECT_EQ(first.result().at("old")->intVal, 1);

    std::vector<OstrelConfigs> replayed;
    // Subscribes after both messages, and still hears one event, with the latest set only.
    eventHub().subscribe<OstrelUpdatedEvent>(
        connection, [&](const OstrelUpdatedEvent& event) { replayed.push_back(event.configs); });
    settle();
    ASSERT_THAT(replayed, ElementsAre(testing::SizeIs(1)));
    const OstrelConfig& config = *replayed[0].at("new");
    EXPECT_EQ(OstrelUpdatedEvent::getDataForChannels(config, {"a"})->key, "ab");
    // Channel "a" is in one sub-config and finds it. Channel "b" is in two of them, and gives
    // nothing.
    EXPECT_FALSE(OstrelUpdatedEvent::getDataForChannels(config, {"b"}));
}

TEST_F(ConnectionServices, OstrelKeepsItsFirstSubscriberAsEveryTopicDoes) {
    std::vector<std::string> heard;
    const auto topic = getTopic<OstrelTopic>();
    topic->initSubscription({connection, [&](const OstrelData&) { heard.push_back("first"); }});
    // A second subscription to the same topic is ignored: it neither replaces the first nor adds
    // to it.
    topic->initSubscription({connection, [&](const OstrelData&) { heard.push_back("second"); }});
    push(R"({"ostrelConfigs": {}, "topic": "ostrel", "type": "OstrelConfigUpdatedMessage"})");
    settle();
    EXPECT_THAT(heard, ElementsAre("first"));
}

TEST_F(ConnectionServices, BuildVersionsAreAskedForOnceInFiveMinutes) {
    struct Build : IBuildVersionsServiceSetupData {
        std::string GitHash() const override { return "abc"; }
        int BuildNumber() const override { return 4; }
        int MajorVersion() const override { return 1; }
        int MinorVersion() const override { return 2; }
        int PatchVersion() const override { return 3; }
    };
    const auto service = makeRef<BuildVersionsService>(makeRef<Build>());
    const auto versions = service->getBuildVersions();
    // Asked again while the first command is unanswered. A second command would still be open
    // after the single answer below, and would show in the later check for open ones.
    service->getBuildVersions().done();
    const char* result = R"({"serverMajorVersion": "3", "serverMinorVersion": "14", "environment": "test"})";
    EXPECT_EQ(answer("GetBuildVersionsCommand", result), Json::object());
    EXPECT_EQ(versions.result()->clientVersion(), "1.2.3");
    EXPECT_EQ(versions.result()->serverVersion(), "3.14");
    EXPECT_EQ(versions.result()->serverEnvironment, "test");

    // At 299 seconds the kept answer still serves. One second more reaches the 300, and the next
    // call sends a new command.
    clock.advance(299);
    service->getBuildVersions().done();
    EXPECT_THAT(openCommands(), IsEmpty());
    clock.advance(1);
    service->getBuildVersions().done();
    EXPECT_EQ(openCommands().size(), 1u);
}

TEST_F(ConnectionServices, DebugCommandsActOnlyOnTheServersAnswer) {
    bool forgotten = false;
    const auto debug = makeRef<DebugService>(Action<>(noOwner, [&] { forgotten = true; }));
    debug->resetUser().done();
    // Sent after the reset but answered before it, which shows that answers are matched by their
    // id and not by order. The reset's action must not run on someone else's answer.
    debug->serverLog("overtakes").done();
    EXPECT_EQ(answer("LogCommand")["message"], "overtakes");
    EXPECT_FALSE(forgotten);
    answer("ResetUserCommand");
    EXPECT_TRUE(forgotten);

    const auto toggled = debug->toggleH2HDebugCpuSlowPlay("match");
    // An exception inside the result rejects the promise, though the command itself was answered.
    answer("SetH2HMatchDebugOptionsCommand", R"({"exception": {"message": "no such match"}})");
    EXPECT_EQ(toggled.error().message(), "no such match");
}

TEST(AuthState, KeepsOneEntryForEachIdentityWithTheNewestFirst) {
    AuthState state;
    // The third login repeats the first network, so its entry moves to the front and the history
    // holds two entries, not three. The selected network is that of the last login.
    for (const SNID network : {SNID::FACEBOOK, SNID::ANONYMOUS_DEVICE, SNID::FACEBOOK})
        state.updateWithSuccessfulLogin({makeRef<AuthCredentials>(AuthCredentials{network, "id", "token"}), "other"});
    EXPECT_EQ(
        toJsonText(state, JsonOptions::plain()),
        R"({"loginHistory":[{"network":1,"networkUserId":"id","socialUserInfo":null,"secondaryToken":null},)"
        R"({"network":0,"networkUserId":"id","socialUserInfo":null,"secondaryToken":null}],"selectedNetwork":1})");
}

} // namespace
} // namespace tidelark
