#include "analytics/ads/ad_stand_in.h"
#include "analytics/consent/cmp_data_access.h"
#include "analytics/game/game_advertising_service_setup_data.h"
#include "analytics/game/game_personalized_ads_consent_setup_data.h"
#include "core_extras/event_dispatcher.h"
#include "engine/scene/component_queries.h"
#include "platform/phone/app_tracking.h"
#include "platform/phone/sdk/java_bridge.h"
#include "tests/services/player_session.h"

#include <gmock/gmock.h>

#include <thread>

namespace tidelark {
namespace {

using namespace std::string_literals;
using enum AdResult::RESULT_CODE;

struct StoredConsent : SharedPreferences {
    int getInt(const std::string& key, int fallback) const override {
        // Other integer keys yield the caller's fallback, and so does a text key that is missing
        // from the map.
        return key == "IABTCF_gdprApplies" ? gdprApplies : fallback;
    }
    std::string getString(const std::string& key, const std::string& fallback) const override {
        return valueOr(texts, key, fallback);
    }
    int gdprApplies = -1;
    std::map<std::string, std::string> texts;
};

/// Agrees to every call, and lets the test answer as the native SDKs would.
struct FakeJava : JavaBridge {
    bool available() const override { return true; }
    JavaValue callStatic(const std::string&, const std::string& method, const JavaArguments& arguments) override {
        // Calls are filed under the method name alone, without the class. A second call of the
        // same method replaces the arguments of the first, so a test sees the latest ones.
        calls[method] = arguments;
        return !refused.contains(method);
    }

    /// On another thread, to the proxy that was passed to `call`.
    void answer(const std::string& call, const std::string& notice, const JavaArguments& arguments = {}) {
        // The proxy has to be the last argument of the recorded call. If the game has not made
        // that call yet, at() throws and the test fails here.
        const auto proxy = std::get<std::shared_ptr<JavaProxy>>(calls.at(call).back());
        // Joining at once means that the proxy has handled the notice before the test goes on, and
        // that the captured references outlive the thread.
        std::thread([&] { proxy->invoke(notice, arguments); }).join();
    }
    void tellAd(const std::string& notice, JavaArguments arguments = {}) {
        // Ad notices begin with the first argument that createAd received and a network name. A
        // reward of {"coins", 2.5} therefore reaches the proxy as four arguments.
        arguments.insert(arguments.begin(), {calls.at("createAd").front(), "network"s});
        answer("createAd", notice, arguments);
    }

    std::map<std::string, JavaArguments> calls;
    // Methods named here answer false instead of true. They are still recorded in calls.
    OrderedSet<std::string> refused;
};

class Ads : public PlayerSession {
protected:
    // Left to the tests to call, because some must replace the bridge or fill the stored consent
    // beforehand. Decisions are recorded from the end of this method on.
    void startUp() {
        consent = Node::create("Consent")->addComponent<PersonalizedAdsConsentManager>();
        consent->setupData = makeRef<GamePersonalizedAdsConsentSetupData>();
        ads = add<AdvertisingServiceApi, AdvertisingService>();
        ads->setSetupData(makeRef<GameAdvertisingServiceSetupData>());
        decisions = record<PersonalizedAdsConsentUpdatedEvent>();
    }
    // The state is inserted as raw JSON, so the caller passes a complete object. The doubled
    // braces are how fmt writes a literal brace.
    void logInWith(std::string_view state) { logIn(fmt::format(R"({{"targetedAdsConsentState": {}}})", state)); }
    FakeJava& onAPhone() { return currentPhone().replace<JavaBridge, FakeJava>(); }

    StoredConsent& stored = currentPhone().replace<SharedPreferences, StoredConsent>();
    Handle<PersonalizedAdsConsentManager> consent;
    Handle<AdvertisingServiceApi> ads;
    Ref<std::vector<PersonalizedAdsConsentUpdatedEvent>> decisions;
};

TEST_F(Ads, TheConsentRulesFollowPurposesAndVendor) {
    const struct {
        const char* consents;
        const char* interests;
        std::size_t vendorLength;
        // In the rows below, the three flags are the vendor's legitimate interest, then the two
        // expected answers: ads at all, and personalized ads.
        bool vendorInterest, ads, personalized;
    } cases[] = {{"1111111111", "", 755, false, true, true},     {"1111111111", "", 754, false, false, false},
                 {"1101111111", "", 755, false, true, false},    {"1011111111", "01", 755, true, true, true},
                 {"1011111111", "01", 755, false, false, false}, {"111111111", "", 755, true, false, false}};
    // A vendor string of 755 ones passes, while 754 leaves the 755th place empty and turns both
    // answers off. A zero at purpose 3 costs just the personalization. A zero at purpose 2 is made
    // up for by the interest "01", provided that the vendor's interest is set as well. Nine
    // purposes instead of ten fail both, because a missing character counts as a refusal.
    for (const auto& c : cases) {
        stored.texts = {{"IABTCF_PurposeConsents", c.consents},
                        {"IABTCF_PurposeLegitimateInterests", c.interests},
                        {"IABTCF_VendorConsents", std::string(c.vendorLength, '1')},
                        {"IABTCF_VendorLegitimateInterests", std::string(755, c.vendorInterest ? '1' : '0')}};
        EXPECT_EQ(CMPDataAccess::canShowAds(), c.ads) << c.consents;
        EXPECT_EQ(CMPDataAccess::canShowPersonalizedAds(), c.personalized) << c.consents;
    }
}

TEST_F(Ads, TheDecisionWaitsForBothAnswersAndReachesTheSdkAsAnOptOut) {
    FakeJava& java = onAPhone();
    startUp();
    logInWith(R"({"allow": false, "requiresCCPAPolicy": true})");
    // The login alone has delivered the player's choice, but the consent form has not been asked
    // for yet, so nothing may be published.
    EXPECT_TRUE(decisions->empty());

    await(consent->showConsentFormIfRequired());
    settle();
    ASSERT_EQ(decisions->size(), 1);
    EXPECT_EQ(decisions->back().policy, GeoConsentPolicy::CCPA);
    EXPECT_FALSE(decisions->back().consent);
    // The value is inverted on its way to the SDK: consent false becomes data protection true.
    EXPECT_TRUE(std::get<bool>(java.calls.at("setCCPADataProtection").front()));
}

TEST_F(Ads, ALateAnswerToTheLoadDoesNotPassForThePlayers) {
    FakeJava& java = onAPhone();
    stored.gdprApplies = 1;
    startUp();
    logInWith(R"({"allow": true})");

    const auto form = consent->showConsentFormIfRequired();
    java.answer("loadConsent", "onConsentDialogLoaded");
    settle();
    // The loaded dialog is merely ready to be shown. Taking that notice for the player's answer
    // would resolve the form too early.
    EXPECT_TRUE(form.isPending());
    java.answer("requestConsentIfRequired", "onRequestConsentFinished", {true});
    await(form);
    EXPECT_TRUE(consent->canShowPersonalizedAds());

    // The system's refusal outranks the form: the settings are answered with true, exactly as the
    // first form was, yet personalized ads are now off.
    phone<AppTracking>().deliverAnswer(AppTrackingStatus::Denied);
    const auto settings = consent->showConsentSettings();
    java.answer("manageConsent", "onManageConsentFinished", {true});
    await(settings);
    EXPECT_FALSE(consent->canShowPersonalizedAds());
}

TEST_F(Ads, TheDesktopPlaysOnePretendVideoAtATime) {
    startUp();
    const auto first = ads->showRewardAd("bag");
    // The first video is still pending, so a second request is rejected rather than queued. Once
    // the first has been awaited, the next request goes through.
    EXPECT_TRUE(ads->showRewardAd("bag").isRejected());
    EXPECT_EQ(await(first).resultCode, USER_SEEN);
    EXPECT_EQ(await(ads->showRewardAd("wheel")).placementName, "wheel");
}

TEST_F(Ads, ADesktopVideoClosedEarlyEarnsNothing) {
    startUp();
    const auto video = ads->showRewardAd("bag");
    ASSERT_TRUE(runUntil([] { return bool(findComponent<AdStandIn>()); }));
    runSeconds(1);
    EXPECT_TRUE(video.isPending());
    findComponent<AdStandIn>()->close();
    EXPECT_EQ(await(video).resultCode, USER_CANCELLED);
    EXPECT_TRUE(runUntil([] { return !findComponent<AdStandIn>(); }));
}

TEST_F(Ads, OnlyAVideoThatAnnouncesItsRewardInTimeCountsAsSeen) {
    FakeJava& java = onAPhone();
    startUp();
    // Dismisses the video first and announces the reward after the given delay, the order in which
    // the reward could be lost. The delays of 0.1 and 0.5 seconds lie on either side of the time
    // that the service waits for it.
    const auto watch = [&](double secondsUntilReward) {
        const auto result = ads->showRewardAd("bag");
        java.tellAd("onAdLoaded");
        settle();
        java.tellAd("onAdDismissed");
        runSeconds(secondsUntilReward);
        java.tellAd("onAdRewarded", {"coins"s, 2.5});
        return await(result).resultCode;
    };
    EXPECT_EQ(watch(0.1), USER_SEEN);
    EXPECT_EQ(watch(0.5), USER_CANCELLED);

    // Each assignment replaces the whole set, so one method is refused at a time.
    java.refused = {"showAd"};
    EXPECT_EQ(watch(0.5), USER_CANCELLED);
    java.refused = {"isReady"};
    EXPECT_THROW(watch(0), NonFatalException);
    java.refused = {"loadAd"};
    // A refused load ends the request by itself. No notice is sent here, which is why watch is not
    // used.
    EXPECT_EQ(await(ads->showRewardAd("bag")).resultCode, AD_ERROR);
}

TEST_F(Ads, TheFunnelOfAVideoIsReportedStepByStep) {
    FakeJava& java = onAPhone();
    startUp();
    logInWith(R"({"allow": true})");
    await(consent->showConsentFormIfRequired());
    settle();
    std::vector<std::string> steps;
    auto& dispatcher = Tarsel::EventDispatcher<>::GlobalInstance();
    // Subscribing after the login and the consent keeps their events out of the list. The address
    // of steps is the key for unsubscribing.
    dispatcher.AddSubscriber(
        [&](const std::string&, const std::vector<std::any>& arguments) {
            steps.push_back(std::any_cast<Json>(arguments.at(0))["payload"]["step"].asString());
        },
        &steps);

    const auto result = ads->showRewardAd("bag");
    java.tellAd("onAdLoaded");
    java.tellAd("onAdShown");
    java.tellAd("onAdRewarded", {"coins"s, 1.0});
    java.tellAd("onAdDismissed");
    await(result);
    // The dispatcher is global and would outlive steps, so the subscriber must go before the
    // vector does.
    dispatcher.RemoveSubscriber(&steps);
    // The first two steps need no notice, the next four follow the four notices in order, and the
    // attribution closes the funnel.
    EXPECT_THAT(steps, testing::ElementsAre("press_button", "start_load", "end_load_success", "show", "reward_trigger",
                                            "dismiss", "reward_attribution"));
}

} // namespace
} // namespace tidelark
