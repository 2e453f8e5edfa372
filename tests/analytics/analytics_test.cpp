/*
 * Follows events from posting to what the providers, the vendors' SDKs and the game server
 * receive. The fixture adds two recorders to the game's own providers, one of which fails to
 * initialize, and the fake phone keeps the calls made to the SDKs. Tests call start to load the
 * game data, log in and let the first ticks pass. Events posted before that are held, and
 * sendAllEvents on the recorder sends its waiting events without a tick.
 */
#include "analytics/analytics_utils.h"
#include "analytics/game/game_analytics_service_setup_data.h"
#include "analytics/hub/analytics_service.h"
#include "analytics/providers/apps_flyer/apps_flyer_receivers.h"
#include "analytics/providers/brontel/brontel_events.h"
#include "connection/boot/firebase_initializer_manager.h"
#include "connection/debug/debug_service.h"
#include "core/events/periodic_ping.h"
#include "core/startup/application_ext.h"
#include "core/time/time_util.h"
#include "platform/preferences.h"
#include "services/player/client_settings.h"
#include "services/player/fishing/cast_result.h"
#include "services/progression/gifts/gift_service.h"
#include "tests/services/player_session.h"

#include <gmock/gmock.h>

namespace tidelark {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Keeps the names of all events it is given, but the parameters of the latest one alone, so a test
// must read last before another event arrives.
struct Recorder : AnalyticsProvider {
    using AnalyticsProvider::AnalyticsProvider;

    void initialize() override {
        if (broken) throw Exception("no SDK");
    }
    // Readiness comes with the login and not with initialize, which is what makes events wait for
    // a player.
    void handleUserLogin(const Ref<IAnalyticsBelUser>&) override { readyForEvents = true; }
    void postGeneralEvent(GeneralAnalyticsEvent& event) override {
        names.push_back(event.eventName);
        last = event.parameters;
    }

    bool broken = false;
    std::vector<std::string> names;
    AnalyticsParameters last;
};

class Analytics : public PlayerSession {
protected:
    /// The game's own setup, for a provider that the test adds to it.
    struct RecorderSetup : IAnalyticsProviderSetupData {
        Ref<IAnalyticsBelUser> getUser() const override { return loggedInUser(); }
        Handle<IAnalyticsServiceSetupData> serviceSetupData() const override { return service; }
        Handle<IAnalyticsServiceSetupData> service;
    };

    struct Setup : GameAnalyticsServiceSetupData {
        std::vector<Ref<AnalyticsProvider>> gameProviders() const override {
            // The game's own providers stay in the list and come first, so the recorders run
            // beside the real ones.
            auto all = GameAnalyticsServiceSetupData::gameProviders();
            all.insert(all.end(), extra.begin(), extra.end());
            return all;
        }
        std::vector<Ref<AnalyticsProvider>> extra;
    };

    void addManagers() override { Node::create("Firebase")->addComponent<FirebaseInitializerManager>(); }

    void addServices() override {
        // A ping left by an earlier call is kept; a second instance is not created.
        if (PeriodicPing::instanceInvalid()) Node::create("Ping")->addComponent<PeriodicPing>();
        add<DebugServiceApi, DebugService>([] {});
        const auto setup = makeRef<Setup>();
        // Both recorders share this setup data, so its service is filled in before they are made.
        recorderSetup->service = setup;
        broken = makeRef<Recorder>(recorderSetup);
        broken->broken = true;
        recorder = makeRef<Recorder>(recorderSetup);
        // The broken provider stands before the working one, so the recorder starts only if the
        // failure does not end the loop. The list is complete before the hub receives the setup.
        setup->extra = {broken, recorder};
        hub = add<AnalyticsServiceApi, AnalyticsService>(setup);
    }

    // The default "null" stands for a game without an analytics config, and "{}" for an empty one.
    // Joining two hours ago makes the player new enough for a limit of 24 hours but too old for a
    // limit of one.
    void start(std::string_view config = "null", double hoursSinceJoining = 2) {
        loadGameData(fmt::format(R"({{"analyticsClientConfig": {}}})", config));
        logIn(fmt::format(R"({{"dateJoined": "{}"}})", TimeUtil::now() - Duration::fromHours(hoursSinceJoining)));
        // Gives the periodic work time to send what was held back until the login.
        runSeconds(2.5);
    }

    std::vector<std::string> serverLog() {
        std::vector<std::string> lines;
        // Looks through the commands that are still open, so a log command that has been answered
        // would no longer show up.
        for (const Json& command : openCommands())
            if (command["type"] == "LogCommand") lines.push_back(command["params"]["message"].asString());
        return lines;
    }

    static auto callsOf(std::string_view name) { return currentPhone().callsOf(name); }

    Ref<RecorderSetup> recorderSetup = makeRef<RecorderSetup>();
    Ref<Recorder> broken;
    Ref<Recorder> recorder;
    Handle<AnalyticsServiceApi> hub;
};

TEST(AnalyticsEvents, KeepTheFirstValueOfAKeyWithItsExactType) {
    const TestPlatform platform;
    // An empty optional adds no parameter at all, which is why GONE is missing from the text
    // below.
    GeneralAnalyticsEvent event(nullptr, "test", {{"WHAT", "menu"}, {"COUNT", 3}, {"GONE", std::optional<int>()}});
    event.addIfMissing("WHAT", "other");
    EXPECT_EQ(event.getParameterString(), "[WHAT=menu][COUNT=3]");
    EXPECT_EQ(event.getValue<int>("COUNT"), 3);
    // Reading does not convert: the int 3 is neither text nor a 64-bit integer, and both calls
    // come back empty.
    EXPECT_FALSE(event.getText("COUNT"));
    EXPECT_FALSE(event.getValue<std::int64_t>("COUNT"));
}

TEST_F(Analytics, HoldsEventsUntilLoginAndStartsProvidersPastABrokenOne) {
    postAnalytics("early", {{"UID", "mine"}});
    runSeconds(2);
    EXPECT_THAT(recorder->names, IsEmpty());

    start();
    // The held event goes out first, ahead of those that the login itself creates.
    EXPECT_THAT(recorder->names, ElementsAre("early", "new-user", "first-login-today"));
    EXPECT_THAT(broken->names, IsEmpty());
    // These values belong to first-login-today, the latest event, and not to the one posted early.
    EXPECT_EQ(recorder->last.at("UID").text(), "me");
    EXPECT_EQ(recorder->last.at("SESSION_ID").text(), "none");
    EXPECT_TRUE(user()->clientSettings->isReturningUser);
}

TEST_F(Analytics, OnlyTheGameServerHearsAnythingWithoutAConfig) {
    start();
    postAnalytics("equip-item");
    eventBus().Publish(ApplicationPauseEvent());
    EXPECT_EQ(recorder->names.back(), "paused") << "sent at once, not on the next tick";
    // The server's log is sent less often than the events, so the test lets more time pass before
    // looking.
    runSeconds(12);

    // General events carry (G) and the profile (P). The equip-item event was posted too, but stays
    // out of the server's log.
    EXPECT_THAT(serverLog(), AllOf(Contains(HasSubstr("(G) --> paused @ ")), Not(Contains(HasSubstr("equip-item"))),
                                   Contains(HasSubstr("(P) --> (User=me)[UID=me][PLATFORM=android]"))));
    // The list includes the vendors' setup calls, so without a config their SDKs are not even
    // started.
    for (const auto* call : {"Mixpanel.track", "AppsFlyer.init", "Firebase.logEvent", "Brontel.Setup"})
        EXPECT_THAT(callsOf(call), IsEmpty()) << call;
}

TEST_F(Analytics, TheLastSendAfterThePlayerHasGoneEndsWithShuttingDown) {
    const auto gone = makeRef<User>();
    gone->id = "gone";
    // Only the recorder is told of this user. The game has no logged-in player, as after a logout,
    // so the provider must rely on the user it was given.
    recorder->handleUserLogin(gone);
    recorder->sendUserProfile(gone, nullptr);
    ASSERT_FALSE(loggedInUser());

    postAnalytics("late");
    recorder->sendAllEvents();
    // With the player gone, the send adds a closing event after the waiting one and then takes
    // back the readiness. The UID still comes from the remembered user.
    EXPECT_THAT(recorder->names, ElementsAre("late", "shutting-down"));
    EXPECT_EQ(recorder->last.at("UID").text(), "gone");
    EXPECT_FALSE(recorder->isReadyForEvents());
}

TEST_F(Analytics, VendorsGetEventsInTheirOwnForms) {
    const auto attribution = Node::create("Attribution")->addComponent<AppsFlyerConversionDataHandler>();
    // Plays the SDK's callback before the login, so the campaign is already known when the
    // providers start.
    attribution->receiver()("onConversionDataSuccess", R"({"campaign": "spring", "af_cpi": "0"})");
    start("{}");
    // A first logged event shows that Firebase is ready; anything posted after this goes through
    // to it.
    ASSERT_TRUE(runUntil([] { return !callsOf("Firebase.logEvent").empty(); }));

    AnalyticsParameters many{{"PLAYER_DEVICE_NAME", "secret"}, {"LONG", std::string(150, 'x')}};
    // With the two parameters above and WHAT below, 33 are posted, more than the 25 that Firebase
    // is given.
    for (int i = 0; i < 30; ++i) many[std::to_string(i)] = i;
    many["WHAT"] = "cast_action";
    postAnalytics("ftue-step-complete", many);
    runSeconds(2);
    EXPECT_THAT(callsOf("Mixpanel.track"), IsEmpty()) << "it waits for the attribution";
    // Brontel gets its own event name and one field, the step taken from WHAT.
    EXPECT_THAT(callsOf("Brontel.Queue"), ElementsAre(ElementsAre("tutorial_funnel", R"({"step":"cast_action"})")));
    const auto logged = callsOf("Firebase.logEvent").back();
    // The first entry is the event's name, followed by 25 parameters. WHAT was set last but comes
    // first, so the cut does not drop it, and the text of 150 characters is shortened to 100.
    ASSERT_EQ(logged.size(), 1 + 25);
    EXPECT_THAT(std::span(logged).first(3),
                ElementsAre("ftue_step_complete", "WHAT=cast_action", "LONG=" + std::string(100, 'x')));

    runSeconds(10);
    // The campaign from the callback is attached under a prefixed name, while the cost of "0" is
    // left out.
    EXPECT_THAT(callsOf("Mixpanel.track").back(), AllOf(Contains("APPS_FLYER_MP_CAMPAIGN=spring"),
                                                        Contains("MP_DISTINCTID=me"), Not(Contains(HasSubstr("CPI")))));

    hub->postSpendEventWithDefaultUser(4.99f, {{"TRANSACTION_ID", "t1"}, {"CURRENCY", "EUR"}});
    // The match is exact: currency and revenue are passed on in AppsFlyer's names, and the
    // transaction's id is not among them.
    EXPECT_THAT(callsOf("AppsFlyer.sendEvent").back(),
                ElementsAre("af_purchase", "af_currency=EUR", "af_revenue=4.99", "STORE_BUNDLE_ID=unknown"));
    EXPECT_THAT(serverLog(), Contains(HasSubstr("[STEP=appsflyer-revenue]")));
    EXPECT_EQ(callsOf("Mixpanel.increment").size(), 1);
}

TEST_F(Analytics, OneTimeEventsAreSentOnceAndOnlyForNewPlayers) {
    // Written before the login, because that is when a marker on the device is taken over into the
    // player's settings.
    preferences().setString("purchase-flow-1", "Sent");
    start();
    const auto post = [&](const char* name, std::optional<int> hours) {
        return hub->postOneTimeEventIfNecessary(makeRef<GeneralAnalyticsEvent>(nullptr, name), hours);
    };
    EXPECT_FALSE(post("purchase-flow-1", {})) << "the device's marker moved to the player's settings";
    // The player joined two hours ago, so a limit of one hour refuses the event. The refusal
    // leaves no marker: the same name is sent next with a limit of 24 hours, and is refused after
    // that as already sent.
    EXPECT_FALSE(post("once", 1));
    EXPECT_TRUE(post("once", 24));
    EXPECT_FALSE(post("once", 24));

    // The last argument asks for the second occasion: of four calls the second sends, and the
    // later ones do not repeat it.
    for (const bool due : {false, true, false, false})
        EXPECT_EQ(AnalyticsUtils::sendUniqueTimeBasedAnalyticsEventIfNecessary("second", 24, 2), due);
    EXPECT_FALSE(AnalyticsUtils::sendUniqueTimeBasedAnalyticsEventIfNecessary("first", 1, 0));
}

TEST_F(Analytics, ACastNamesItsGearAndEveryBoost) {
    start();
    // Luck is the one boost in the list. The others are reported as off rather than left out.
    AnalyticsUtils::sendAnalyticsCastResults({.fishId = "fish_1_2", .boosts = {BoostType::luck}},
                                             makeRef<H2HCastContext>(), "location_1");
    recorder->sendAllEvents();
    EXPECT_THAT(CoreAnalyticsUtils::getStringFromDictionary(recorder->last),
                HasSubstr("[MODE=h2h][LOCATION=location_1][LURE_EQUIPPED=fish_1_2][ROD_EQUIPPED=common_1]"
                          "[WEIGHT_BOOST=off][CHANCE_BOOST=off][SONAR_BOOST=off][LUCK_BOOST=on]"));
}

TEST_F(Analytics, AGiftExchangeReportsTheFirstGiftSentOrMinusOne) {
    const auto gifts = add<GiftServiceApi, GiftService>();
    start();
    // The first login saves the settings, and a gift would wait behind that.
    answer("UpdateClientSettingsCommand");
    // The exchange is started while the arguments are evaluated, so its command is already open
    // when the answer is given.
    const auto reportOf = [&](const Promise<GiftServiceApi::GiftResults>& exchange, std::string_view result) {
        answer("AcceptAndSendGiftsCommand", result);
        EXPECT_TRUE(exchange.isResolved()) << result;
        recorder->sendAllEvents();
        EXPECT_EQ(recorder->names.back(), "gift-interaction");
        return CoreAnalyticsUtils::getStringFromDictionary(recorder->last);
    };

    // Friend b is first in the request and in the reply, so its 50 is reported and not the 7 of a,
    // which would win in alphabetical order. The count of 3 includes c, for whom the reply has
    // nothing.
    EXPECT_THAT(reportOf(gifts->sendInitialGifts(std::vector<std::string>{"b", "a", "c"}),
                         R"({"giftResults": {"b": {"sentGift": {"coins": 50}}, "a": {"sentGift": {"coins": 7}}}})"),
                HasSubstr("[ACTION=send-and-request][gift-amount=50][gift-type=virtual][friends-count=3]"));
    // Covers a friend without a sent gift as well as a reply without friends. Both give -1, so the
    // amount is present in either case.
    for (const auto* nothingSent : {R"({"giftResults": {"a": {}}})", R"({"giftResults": {}})"})
        EXPECT_THAT(reportOf(gifts->acceptAndSend({}), nothingSent),
                    AllOf(HasSubstr("[ACTION=accept-and-send][gift-amount=-1]"), Not(HasSubstr("friends-count"))));
}

TEST(BrontelRecords, WriteTheFieldsThatAreSetInTheirOwnOrder) {
    const TestPlatform platform;
    BrontelEvents::ExternalIdUpdate update;
    // The type is set before the id, yet the id is written first: the record decides the order,
    // not the calls.
    update.setType("facebook");
    update.setId("7");
    EXPECT_EQ(update.Serialize(), R"("id":"7","type":"facebook")");

    BrontelEvents::InviteFriend invite;
    // An empty text counts as not set, so the record is queued as an empty object.
    invite.setChannel("");
    invite.Queue();
    BrontelEvents::ClientInit().Queue();
    EXPECT_THAT(currentPhone().callsOf("Brontel.Queue"),
                ElementsAre(ElementsAre("invite_friend", "{}"), ElementsAre("client_init", "{}")));
}

} // namespace
} // namespace tidelark
