/*
 * Forwards chosen game events to the AppsFlyer SDK in stages: initialize() configures it,
 * handleUserLogin() names the customer and starts it, and the post methods then translate events
 * into SDK calls. General events are picked by name through a map, while purchases arrive as spend
 * events and are also reported to the server and the purchase flow. The flag isSDKEnabled links
 * the stages, since a failure in either of the first two leaves it false and nothing is then sent
 * to the SDK by the post methods. Failures while starting or reporting become logs and server
 * messages instead of reaching the hub.
 */
#include "analytics/providers/apps_flyer/apps_flyer_analytics_provider.h"

#include "analytics/best_effort.h"
#include "analytics/events/event_names.h"
#include "analytics/events/parameter_keys.h"
#include "analytics/providers/apps_flyer/apps_flyer_receivers.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/strings/strings.h"
#include "social/links/deep_linking_service.h"

namespace tidelark {

using AppsFlyerEventType = AppsFlyerAnalyticsProvider::AppsFlyerEventType;

// sendEvent() is given these names as text through enumName(), so renaming an enumerator changes
// the event that AppsFlyer receives.
DESCRIBE_ENUM(AppsFlyerEventType, af_login, af_tutorial_completion, session_duration_4500, af_purchase, af_ad_view,
              revenue_up_to_5_dollars, revenue_above_5_dollars, af_webstore_claim);

namespace {

namespace Name = AnalyticsConstants::Event;
namespace Key = AnalyticsConstants::Parameter;

// Doubles as the filter for general events: postGeneralEvent() drops a name that has no entry
// here.
const OrderedMap<std::string, AppsFlyerEventType> appsFlyerEventTypeFromAnalyticsConstant{
    {Name::LOGIN, AppsFlyerEventType::af_login},
    {Name::FTUE_COMPLETE, AppsFlyerEventType::af_tutorial_completion},
    {Name::APPS_FLYER_SESSION_DURATION, AppsFlyerEventType::session_duration_4500},
    {Name::AD_IMPRESSION_REVENUE, AppsFlyerEventType::af_ad_view},
    {Name::APPS_FLYER_REVENUE_BELOW_THRESHOLD, AppsFlyerEventType::revenue_up_to_5_dollars},
    {Name::APPS_FLYER_REVENUE_ABOVE_THRESHOLD, AppsFlyerEventType::revenue_above_5_dollars},
    {Name::WEB_STORE_PURCHASE_CLAIM, AppsFlyerEventType::af_webstore_claim}};

// One row of the copy made by addAppsFlyerConversionParams(): the key to read in the SDK's
// conversion data and the event parameter to write.
struct ConversionField {
    const char* conversionKey;
    const char* eventKey;
    /// Left out unless above zero.
    bool isCost = false;
};

// With conversion data of campaign "spring" and af_cpi 0, the event gains APPS_FLYER_MP_CAMPAIGN =
// "spring" and no APPS_FLYER_MP_CPI, because that row is marked as a cost.
constexpr ConversionField CONVERSION_FIELDS[] = {{"campaign", "APPS_FLYER_MP_CAMPAIGN"},
                                                 {"campaign_id", "APPS_FLYER_MP_CAMPAIGN_ID"},
                                                 {"adgroup_id", "APPS_FLYER_MP_ADGROUP"},
                                                 {"af_status", "APPS_FLYER_MP_STATUS"},
                                                 {"af_message", "APPS_FLYER_MP_MESSAGE"},
                                                 {"is_first_launch", "APPS_FLYER_MP_IS_FIRST_LAUNCH"},
                                                 {"af_channel", "APPS_FLYER_MP_CHANNEL"},
                                                 {"af_cpi", "APPS_FLYER_MP_CPI", true},
                                                 {"costs_cents_USD", "APPS_FLYER_MP_COSTS_CENTS_USD", true},
                                                 {"orig_cost", "APPS_FLYER_MP_ORIG_COST", true}};

AppsFlyerSdk& sdk() {
    return phone<AppsFlyerSdk>();
}

// Scalars keep their own type, so 3 stays an integer and true a bool. Arrays and objects become
// their JSON text, and null becomes an empty value, which the caller leaves out.
AnalyticsValue valueOf(const Json& json) {
    switch (json.kind()) {
    case Json::Kind::Null: return {};
    case Json::Kind::Bool: return json.asBool();
    case Json::Kind::Integer: return json.asInt64();
    case Json::Kind::Real: return json.asDouble();
    case Json::Kind::String: return json.asString();
    default: return json.toString();
    }
}

// Throws instead of falling back to 0, so that unreadable text can't pass for a real amount of
// zero.
double requireNumber(const std::string& text) {
    if (const auto number = parseDouble(text)) return *number;
    throw InvalidArgument("Not a number: " + text);
}

// Names the missing key in the exception, which the callers' catch blocks then put into their log
// and server message.
std::string requireText(const AnalyticsEvent& event, const std::string& key) {
    if (const auto text = event.getText(key)) return *text;
    throw KeyNotFound("No text for " + key);
}

// Shared by purchases and web store claims so that both use the same three property keys. The
// revenue is already text here, and its format is up to the caller.
SdkProperties revenueValues(const std::string& currency, const std::string& revenue, const std::string& bundle) {
    return {{"af_currency", currency}, {"af_revenue", revenue}, {Key::STORE_BUNDLE_ID, bundle}};
}

} // namespace

// When disabled, it returns with isSDKEnabled still false and sends no failure to the server,
// since this is a chosen state. Otherwise the outcome of the whole block decides the flag, so an
// exception from one step counts as a failed start.
void AppsFlyerAnalyticsProvider::initialize() {
    if (setupData->appsFlyerDisabled()) return logInfo("AppsFlyerAnalyticsProvider: Disabled.");
    isSDKEnabled = bestEffort([&] {
        // Looked up before init() because init() takes the receiver for the conversion data.
        // Without the component the throw skips the remaining steps and the SDK stays off.
        const auto handler = AppsFlyerConversionDataHandler::find();
        if (!handler) throw Exception("Can't find AppsFlyerConversionDataHandler sceneNode");
        sdk().init(setupData->AppsFlyerSDKKeyAndroid(), setupData->AppsFlyerAppIdAndroid(), handler->receiver());
        sdk().enableTcfDataCollection();
        // The setting is text, and just the exact word counts: "True" or "1" leaves debug mode
        // off.
        sdk().setIsDebug(setupData->AppsFlyerIsDebug() == "true");
        if (setupData->processDeepLinks()) sdk().onDeepLink = OnDeepLink;
    });
    if (!isSDKEnabled) tellServer("AppsFlyer SDK failed to initialize");
}

// Sets readyForEvents before looking at the SDK, so events are still accepted when it is off. That
// matters for purchases: reportPurchase() logs them to the server even then, marked as not
// reported to AppsFlyer.
void AppsFlyerAnalyticsProvider::handleUserLogin(const Ref<IAnalyticsBelUser>& user) {
    readyForEvents = true;
    if (!isSDKEnabled)
        return logInfo("AppsFlyerAnalyticsProvider: Ready for events but SDK not started. So no actual events will be "
                       "sent to AppsFlyer");
    // The customer id goes in before start() so that the first session already carries it. If
    // either call fails, the flag turns false and later events are held back from the SDK.
    isSDKEnabled = bestEffort([&] {
        sdk().setCustomerUserId(user->getId());
        sdk().start();
    });
    // Ad revenue builds on the main SDK, so it is started only after start() has succeeded.
    if (isSDKEnabled) return startAdRevenue();
    constexpr auto failure = "AppsFlyerAnalyticsProvider: SDK failed to initialize";
    logError(failure);
    tellServer(failure);
}

// The flag outlives this provider, so a later login or a new provider on the same thread does not
// start the module twice. It is set after the call: if startAdRevenue() throws, it stays false and
// the next login tries again. Such a failure leaves isSDKEnabled alone, so other events still go
// out.
void AppsFlyerAnalyticsProvider::startAdRevenue() try {
    if (!isAdRevenueSDKStarted) sdk().startAdRevenue();
    isAdRevenueSDKStarted = true;
} catch (const std::exception& failure) {
    logError("AppsFlyer AdRevenue SDK failed to initialize {}", failure.what());
    tellServer("AppsFlyer AdRevenue SDK failed to initialize");
}

// Takes the deep link hook off under the same setting that put it on, before the base class cleans
// up.
void AppsFlyerAnalyticsProvider::cleanup() {
    if (setupData->processDeepLinks()) sdk().onDeepLink = nullptr;
    AnalyticsProvider::cleanup();
}

// Checks the switch and the name map first, then sends the event under its AppsFlyer name. The
// event's own parameters are written to the log but not passed on; only a web store claim carries
// properties.
void AppsFlyerAnalyticsProvider::postGeneralEvent(GeneralAnalyticsEvent& event) {
    const auto* type = findValue(appsFlyerEventTypeFromAnalyticsConstant, event.eventName);
    if (!isSDKEnabled || !type) return;
    // A login counts for attribution only when the user is new, so a returning player's login ends
    // here.
    if (*type == AppsFlyerEventType::af_login && !event.user->getIsNewUser()) return;

    sdk().sendEvent(enumName(*type),
                    *type == AppsFlyerEventType::af_webstore_claim ? webStoreValues(event) : SdkProperties());
    logInfo("AppsFlyerAnalyticsProvider: sending GeneralAnalyticsEvent eventName={0} af_eventName={1}.\n"
            " Original Event Params:\n{2}",
            event.eventName, enumName(*type), event.getParameterString());
    // An ad view is reported twice, in different forms: above as a plain event without properties,
    // and here as an amount of revenue.
    if (*type == AppsFlyerEventType::af_ad_view) reportAdRevenue(event);
}

// Revenue is required, while a missing currency or bundle becomes empty text. On failure it
// returns no properties instead of throwing, so postGeneralEvent() still sends the claim, just
// without values.
SdkProperties AppsFlyerAnalyticsProvider::webStoreValues(const AnalyticsEvent& event) try {
    return revenueValues(event.getText(Key::CURRENCY).value_or(""), requireText(event, Key::REVENUE),
                         event.getText(Key::STORE_BUNDLE_ID).value_or(""));
} catch (const std::exception& failure) {
    const auto problem =
        fmt::format("Failed to get event params for event {}. ex: {}", event.eventName, failure.what());
    logError("AppsFlyerAnalyticsProvider: {}", problem);
    tellServer("AppsFlyer  " + problem);
    return {};
}

// Currency, value and provider name are all read before the SDK is called, so a missing text or an
// unreadable number means that no revenue is logged. The af_ad_view event sent just before is not
// affected.
void AppsFlyerAnalyticsProvider::reportAdRevenue(const AnalyticsEvent& event) try {
    const auto currency = requireText(event, "currency");
    const double revenue = requireNumber(requireText(event, "value"));
    sdk().logAdRevenue(requireText(event, "providerName"), "ironSource", revenue, currency);
    logInfo("AppsFlyerAnalyticsProvider: sending AppsFlyerAdRevenue currency={} revenue={}", currency,
            invariantText(revenue));
} catch (const std::exception& failure) {
    const auto problem = fmt::format("Failed to send AppsFlyerAdRevenue.logAdRevenue event. ex: {}", failure.what());
    logError("AppsFlyerAnalyticsProvider: {}", problem);
    tellServer("AppsFlyer " + problem);
}

// Needs both a currency and a transaction id before it reports a purchase. The id is only checked
// for presence; the SDK receives currency, revenue and bundle.
void AppsFlyerAnalyticsProvider::postSpendEvent(SpendAnalyticsEvent& event) {
    const auto currency = event.getText(Key::CURRENCY);
    if (!currency || !event.getText(Key::TRANSACTION_ID)) {
        reportTrackingFailure("Could not get all properties from event " + event.getSimpleString());
        return logError("AppsFlyerAnalyticsProvider: Failed to get necessary properties from event, will not send "
                        "Apps Flyer purchase Event. eventName={}",
                        event.eventName);
    }
    // Catches here so that a failed purchase report is itself reported, to the server with the
    // event's original parameters and to the purchase flow with the reason.
    try {
        reportPurchase(event, *currency);
    } catch (const std::exception& failure) {
        logIAPEventToServer("AppsFlyer.sendEvent-failed", event.parameters);
        reportTrackingFailure(fmt::format("AppsFlyer.sendEvent ex:{}. {}", failure.what(), event.getSimpleString()));
    }
}

// Formats the revenue once and uses that text for the log, the server, the SDK and the purchase
// flow, so the amounts can be compared exactly.
void AppsFlyerAnalyticsProvider::reportPurchase(const SpendAnalyticsEvent& event, const std::string& currency) {
    const auto revenue = invariantText(roundedForAnalytics(event.spendValue));
    // A purchase without a bundle is marked "unknown", unlike a web store claim, which sends empty
    // text.
    const auto bundle = event.getText(Key::STORE_BUNDLE_ID).value_or("unknown");
    logInfo("AppsFlyerAnalyticsProvider: sending SpendAnalyticsEvent eventName={} af_eventName=af_purchase currency={} "
            "revenue={}",
            event.eventName, currency, revenue);

    // The extra fields go into a copy, so the event keeps the parameters it came with.
    AnalyticsParameters report = event.parameters;
    report.insert({{Key::REVENUE, revenue}, {Key::STORE_BUNDLE_ID, bundle}, {"AF_REPORTING_ENABLED", isSDKEnabled}});
    // Logged before the SDK call, so the server has a record of the purchase even if sendEvent()
    // throws.
    logIAPEventToServer(Name::APPS_FLYER_TRACK, report);
    if (isSDKEnabled) {
        sdk().sendEvent(enumName(AppsFlyerEventType::af_purchase), revenueValues(currency, revenue, bundle));
        logInfo("AppsFlyerAnalyticsProvider: sent af_purchase event to AppsFlyer via AppsFlyer.sendEvent");
    } else {
        reportTrackingFailure("AppsFlyer reporting disabled");
    }
    // Runs with the SDK on or off, and AF_REPORTING_ENABLED in the report tells the two apart. An
    // exception from sendEvent() skips it, and postSpendEvent() reports the failure instead.
    serviceSetupData().sendPurchaseFlowEvent(Name::APPS_FLYER_REVENUE, report);
}

void AppsFlyerAnalyticsProvider::reportTrackingFailure(const std::string& message) const {
    serviceSetupData().sendPurchaseFlowError(Name::APPS_FLYER_TRACKING_FAILURE, message, {});
}

// Builds an event without a user just to borrow its text form, giving lines such as
// "AppsFlyer.sendEvent-failed -> ..." with the prefix in front.
void AppsFlyerAnalyticsProvider::logIAPEventToServer(const std::string& prefix, const AnalyticsParameters& parameters) {
    const GeneralAnalyticsEvent event(nullptr, Name::APPS_FLYER_TRACK, parameters);
    setupData->serverLog(prefix + " -> " + event.getSimpleString()).done();
}

// Covers a throw while the request is made as well as a request that fails later, so telling of
// one failure can't cause another.
void AppsFlyerAnalyticsProvider::tellServer(const std::string& message) {
    bestEffort([&] { setupData->serverLog(message).catch_(noOwner, [] {}).done(); });
}

// Adds nothing until the SDK has reported its conversion data. Values already on the event win
// over the ones found here.
void AppsFlyerAnalyticsProvider::addAppsFlyerConversionParams(AnalyticsEvent& event) {
    const auto handler = AppsFlyerConversionDataHandler::find();
    if (!handler || handler->conversionDataDictionary.isNull()) return;
    for (const auto& field : CONVERSION_FIELDS) {
        const auto value = valueOf(handler->conversionDataDictionary[field.conversionKey]);
        // The null test comes first so that an absent cost is skipped instead of failing as a
        // number. A cost of 0 or -1 is left out, 0.25 is kept, and "abc" throws, leaving the
        // fields of earlier rows on the event.
        if (value.isNull() || (field.isCost && requireNumber(value.text()) <= 0)) continue;
        event.addIfMissing(field.eventKey, value);
    }
    // Both ids come from the SDK itself, not from the conversion data, and empty text means that
    // there is none to add.
    if (const auto id = sdk().attributionId(); !id.empty()) event.addIfMissing("APPS_FLYER_MP_ATTRIBUTION_ID", id);
    if (const auto id = sdk().appsFlyerId(); !id.empty()) event.addIfMissing("APPS_FLYER__MP_AF_ID", id);
}

void AppsFlyerAnalyticsProvider::OnDeepLink(const AppsFlyerSdk::DeepLink& link) {
    using Status = AppsFlyerSdk::DeepLink::Status;
    logInfo("AppsFlyerAnalyticsProvider:OnDeepLink - status={0} error={1} isDeferred={2} getDeepLinkValue={3}",
            int(link.status), link.error, link.isDeferred, link.value);
    if (link.status == Status::NOT_FOUND) return logInfo("AppsFlyerAnalyticsProvider:OnDeepLink - Deep link not found");
    if (link.status == Status::ERROR) return logInfo("AppsFlyerAnalyticsProvider:OnDeepLink - Deep link error");
    if (link.value.empty()) return;

    const auto url = "appsflyer://" + link.value;
    logInfo("AppsFlyerAnalyticsProvider:OnDeepLink calling setDeepLinkMaybeWayTooEarly with url='{}'", url);
    DeepLinkingService::setDeepLinkMaybeWayTooEarly(url);
}

// Static, so it runs without a provider and does not consult isSDKEnabled. The referrer's id
// travels in the link as bel_rid.
void AppsFlyerAnalyticsProvider::generateUserInviteLink(const std::string& referrerId,
                                                        const AppsFlyerSdk::Receiver& callbackObject) {
    sdk().generateUserInviteLink({{"bel_rid", referrerId}}, callbackObject);
}

void AppsFlyerAnalyticsProvider::sendCrossPromoImpression(const std::string& promotedAppId, const std::string& campaign,
                                                          const SdkProperties& parameters) {
    sdk().recordCrossPromoteImpression(promotedAppId, campaign, parameters);
}

void AppsFlyerAnalyticsProvider::crossPromoClicked(const std::string& promotedAppId, const std::string& campaign,
                                                   const SdkProperties& parameters,
                                                   const AppsFlyerSdk::Receiver& callbackObject) {
    sdk().attributeAndOpenStore(promotedAppId, campaign, parameters, callbackObject);
}

} // namespace tidelark
