/*
 * Collection starts switched off, and initialize() turns it on only once the configuration permits
 * it and Firebase reports its dependencies as available. The post methods and updateUserProfile()
 * test isEnabled before they touch the SDK. General events and profile details go through a
 * priority table that picks the fields to keep. Spend events carry a fixed set of fields instead,
 * and their success or failure is also reported to the purchase flow.
 */
#include "analytics/providers/google/google_analytics_provider.h"

#include "analytics/events/event_names.h"
#include "analytics/events/parameter_keys.h"
#include "analytics/providers/google/field_priority_map.h"
#include "connection/boot/firebase_initializer_manager.h"
#include "engine/strings/format.h"
#include "engine/strings/strings.h"
#include "engine/strings/utf8.h"
#include "platform/log.h"
#include "platform/phone/sdk/firebase_analytics_sdk.h"

namespace tidelark {
namespace {

namespace Name = AnalyticsConstants::Event;
namespace User = AnalyticsConstants::UserValue;
using namespace AnalyticsConstants::Parameter;
using enum FieldPriorityLevel;

constexpr std::size_t MAX_EVENT_PARAMETERS = 25;
constexpr std::size_t MAX_USER_PROPERTIES = 20;
constexpr std::size_t MAX_VALUE_LENGTH = 100;

// Nothing is excluded here: unlisted details fill the places that the listed ones leave free. With
// 4 HIGH, 2 MEDIUM and 20 unlisted details, the 20 places go to the 6 listed ones and 14 of the
// others.
const FieldPriorityMap userPriorityRules{
    {HIGH, {UID, PLATFORM, User::FRIEND_COUNT, User::DIVISION_CURRENT, User::TOTAL_TROPHIES, WALLET_PC, WALLET_VC}},
    {MEDIUM, {User::H2H_CHALLENGE_ENTERED, TOTAL_H2H_LOSSES, TOTAL_H2H_WINS}}};

// PLAYER_DEVICE_NAME is held back from general events however few fields they have. A parameter in
// none of these lists ranks below LOW and goes out only if places remain.
const FieldPriorityMap eventPriorityRules{{HIGH,
                                           {REWARD_AMOUNT, REWARD_ITEM, REWARD_TYPE, TIME, CURRENCY, PRICE, BAG_TYPE,
                                            WHAT, ACTION, ITEM_TYPE, ITEM_ID, STEP, REVENUE}},
                                          {MEDIUM, {SOURCE, STAGE_NUMBER, TRANSACTION_ID, LOCAL_CURRENCY, LOCAL_PRICE}},
                                          {LOW, {LOCATION_OPENED, MESSAGE, ERROR_CODE, TYPE}},
                                          {DO_NOT_INCLUDE, {PLAYER_DEVICE_NAME}}};

FirebaseAnalyticsSdk& sdk() {
    return phone<FirebaseAnalyticsSdk>();
}

/// Each run of other characters than letters, digits and underscores becomes one underscore.
std::string cleanName(std::string_view name) {
    std::string clean;
    bool inRun = false;
    // Read as unsigned because std::isalnum is undefined for negative values, which the bytes of
    // non-ASCII text can be where char is signed.
    for (const unsigned char character : name) {
        const bool allowed = std::isalnum(character) || character == '_';
        if (allowed || !inRun) clean += allowed ? char(character) : '_';
        // Only replaced characters count as a run, so an underscore already in the name is kept
        // beside a new one: "a - b" becomes "a_b", but "a_ b" becomes "a__b".
        inRun = !allowed;
    }
    return clean;
}

} // namespace

GoogleAnalyticsProvider::GoogleAnalyticsProvider(const Ref<IGoogleAnalyticsProviderSetupData>& setupData)
    : AnalyticsProvider(setupData), setupData(setupData) {
    // Keeps the SDK from collecting before initialize() has read the configuration.
    setGoogleAnalyticsEnabled(false);
}

void GoogleAnalyticsProvider::setGoogleAnalyticsEnabled(bool enabled) try {
    // Set before the SDK call, so the flag holds the new value even if that call throws. The
    // exception ends in the handler below and doesn't reach the constructor or the other callers.
    isEnabled = enabled;
    sdk().setCollectionEnabled(enabled);
} catch (const std::exception& failure) {
    logError("Exception setting google analytics to {0} : {1}", enabled, failure.what());
}

void GoogleAnalyticsProvider::initialize() {
    setGoogleAnalyticsEnabled(false);
    if (setupData->googleAnalyticsDisabled()) {
        logInfo("GoogleAnalyticsProvider: Disabled. in config");
        // Returns before Firebase is started, so a disabled configuration never initialises it
        // from here.
        return refuseEvents();
    }
    FirebaseInitializerManager::initFirebase()
        .then(this, &GoogleAnalyticsProvider::handleDependencyCheck)
        .catch_(this,
                [this](const Error& failure) {
                    logError("GoogleAnalyticsProvider: Firebase init threw exception: {}", failure.message());
                    refuseEvents();
                })
        .done();
}

void GoogleAnalyticsProvider::handleDependencyCheck(DependencyStatus status) {
    // Two flags change together here: readyForEvents belongs to the base class, while isEnabled
    // guards the SDK calls in this class. The public setter changes only the second.
    readyForEvents = status == DependencyStatus::Available;
    setGoogleAnalyticsEnabled(readyForEvents);
    if (readyForEvents)
        return logInfo("GoogleAnalyticsProvider: FirebaseApp initialized and ready for events (app:{})",
                       sdk().defaultAppName());
    logError("GoogleAnalyticsProvider: Could not resolve all Firebase dependencies: {0}. events will not fire!",
             "Unavailable");
    refuseEvents();
}

void GoogleAnalyticsProvider::handleUserLogin(const Ref<IAnalyticsBelUser>& user) {
    if (user && isEnabled) sdk().logEvent(Name::LOGIN, {});
}

void GoogleAnalyticsProvider::postGeneralEvent(GeneralAnalyticsEvent& event) {
    if (!isEnabled) return;
    // Ad revenue is sent under Firebase's own event name, "ad_impression", and its "value" as a
    // number rather than text. Other names go through cleanName(), since Firebase takes only
    // letters, digits and underscores.
    const bool isImpression = event.eventName == Name::AD_IMPRESSION_REVENUE;
    SdkProperties values;
    for (const auto& [key, text] : eventPriorityRules.choose(event.parameters, MAX_EVENT_PARAMETERS)) {
        if (isImpression && key == "value") values.emplace_back(key, parseDouble(text).value());
        else values.emplace_back(key, truncateUtf16(text, MAX_VALUE_LENGTH));
    }
    sdk().logEvent(isImpression ? "ad_impression" : cleanName(event.eventName), values);
}

void GoogleAnalyticsProvider::postAdEvent(AdAnalyticsEvent& event) {
    // Only the name is sent; the event's parameters are left out.
    if (isEnabled) sdk().logEvent(event.eventName, {});
}

void GoogleAnalyticsProvider::postSpendEvent(SpendAnalyticsEvent& event) {
    // Tells the purchase flow that Firebase didn't get this purchase, and why. The callers return
    // straight after it, so nothing is logged to Firebase.
    const auto fail = [this](const std::string& message) {
        serviceSetupData().sendPurchaseFlowError(Name::FIREBASE_TRACKING_FAILURE, message, {});
    };
    if (!isEnabled) return fail("System disabled");
    const auto id = event.getText(TRANSACTION_ID);
    const auto currency = event.getText(CURRENCY);
    if (!id || !currency) return fail("Could not get all properties from event " + event.getSimpleString());

    const auto revenue = invariantText(event.spendValue);
    // Reported before the SDK call, so the purchase flow has its entry even if that call throws.
    serviceSetupData().sendPurchaseFlowEvent(Name::FIREBASE_REVENUE,
                                             {{CURRENCY, currency}, {TRANSACTION_ID, id}, {REVENUE, revenue}});
    sdk().logEvent("purchase", {{"transaction_id", *id}, {"currency", *currency}, {"value", revenue}});
}

bool GoogleAnalyticsProvider::updateUserProfile(const IAnalyticsBelUser& user, const AnalyticsParameters& details) {
    if (!isEnabled) {
        logError("GoogleAnalyticsProvider: updateUserProfile called without GoogleAnalytics enabled");
        return false;
    }
    // The id is set before the properties, so that they are recorded for this player.
    sdk().setUserId(user.getId());
    for (const auto& [name, text] : userPriorityRules.choose(details, MAX_USER_PROPERTIES))
        sdk().setUserProperty(name, text);
    return true;
}

} // namespace tidelark
