/*
 * Forwards configuration to the native SDK through static Java calls, and keeps the few values
 * that C++ code needs back: the user id, the mediator's name and the logging flag. Calls go
 * through callSdk, which gives an empty JavaValue when no bridge is available. The user id and the
 * mediator's name sit in Guarded because event reports and placements read them on the SDK's
 * threads as well.
 */
#include "analytics/ads/sdk/configurator.h"

#include "analytics/ads/sdk/event_report.h"
#include "analytics/ads/sdk/guarded.h"
#include "platform/log.h"

namespace tidelark::TuAds {
namespace {

// The vendor SDK is one for the process, and calls from threads of its own: process-wide.
bool loggingEnabled = false;
Guarded<std::string> currentUserId;
Guarded<std::string> mediatorName;

JavaValue callSdk(const std::string& method, const JavaArguments& arguments = {}) {
    auto& bridge = phone<JavaBridge>();
    return bridge.available() ? bridge.callStatic("com.tarsel.qadsengineplugin.QAdsSDKWrapper", method, arguments)
                              : JavaValue();
}

// The policy goes out before startMediation. NoDataProtection matches neither branch, so it sends
// nothing. A CCPA Consent of true is sent as false, because the Java call wants the opposite.
void applyDataProtection(const IDataProtection& policy) {
    if (const auto* gdpr = std::get_if<GDPRDataProtection>(&policy)) callSdk("setGDPRDataProtection", {gdpr->Consent});
    // This one takes the opt-out.
    if (const auto* ccpa = std::get_if<CCPADataProtection>(&policy)) callSdk("setCCPADataProtection", {!ccpa->Consent});
}

// A failed start is only logged here; `onInitialized` is not told. It is tested before the call
// because invoking an empty std::function throws.
std::shared_ptr<JavaProxy> initialisationProxy(std::function<void()> onInitialized) {
    const auto receive = [onInitialized = std::move(onInitialized)](std::string_view method,
                                                                    const JavaArguments& args) {
        if (method == "onInitialisationFailed") logError("{}", fromJava<std::string>(args.at(0)));
        else if (method == "onInitialisationCompleted" && onInitialized) onInitialized();
    };
    return std::make_shared<JavaProxy>(JavaProxy{"com.tarsel.qadsengineplugin.QAdsSDKInitialisationCallback", receive});
}

} // namespace

JavaValue toJavaMap(const TextMap& entries) {
    return entries.empty() ? JavaValue() : JavaValue(entries);
}

std::string QAdsUtils::getMediationName(QAdsMediation mediation) {
    switch (mediation) {
    case QAdsMediation::AdMob: return "admob";
    case QAdsMediation::AppLovin: return "applovin";
    case QAdsMediation::IronSource: return "ironSource";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

bool Configurator::SetupQAds(QAdsMediation mediation, const std::string& appKey, const IDataProtection& policy,
                             std::function<void()> onQadsInitialized, const std::string& segmentName,
                             const TextMap& segments) {
    // Stored before the SDK starts, so that events raised from its threads already find the name.
    // It stays set even when the start is refused.
    mediatorName.exchange(QAdsUtils::getMediationName(mediation));
    applyDataProtection(policy);
    return fromJava<bool>(callSdk("startMediation", {JavaActivity(), initialisationProxy(std::move(onQadsInitialized)),
                                                     int(mediation), appKey, segmentName, toJavaMap(segments)}));
}

bool Configurator::IsQAdsInitialized() {
    return fromJava<bool>(callSdk("isQAdsInitialized"));
}

void Configurator::SetLoggingEnabled(bool enabled) {
    loggingEnabled = enabled;
    if (!phone<JavaBridge>().available()) logError("QAdsSDK facade was null");
    callSdk("setLoggingDebug", {enabled});
}

bool Configurator::IsLoggingEnabled() {
    return loggingEnabled;
}

// One switch for every EventReport. It is off at first, and steps submitted while it is off are
// dropped, not kept for later.
void Configurator::SetEventReportingEnabled(bool enabled) {
    EventReport::EventLogging = enabled;
}

void Configurator::SetUserId(const std::string& userId) {
    // exchange gives the previous id, so "42" set twice reaches the SDK once. The stored id starts
    // empty, so setting an empty id first sends nothing.
    if (currentUserId.exchange(userId) != userId) callSdk("setUserId", {userId});
}

void Configurator::SetQAdsSegment(const std::string& segmentName, const TextMap& segments) {
    callSdk("setSegment", {segmentName, toJavaMap(segments)});
}

std::string Configurator::GetUserId() {
    return currentUserId.get();
}

std::string Configurator::MediatorName() {
    return mediatorName.get();
}

} // namespace tidelark::TuAds
