/*
 * Carries consent requests to the native engine on a phone, or answers them at once in the dummy.
 * In the phone's provider, ask() stores a promise under the kind of request and gives the engine a
 * listener. The listener passes the answer through a relay back to the provider, which records it
 * and then resolves the promises waiting for that kind. Errors are logged and sent to analytics,
 * and the caller learns of them only through the state, never through a rejected promise.
 */
#include "analytics/consent/consent_providers.h"

#include "analytics/consent/personalized_ads_consent_manager.h"
#include "analytics/consent/vaskin_engine.h"
#include "analytics/events/analytics_value.h"
#include "analytics/main_thread_relay.h"
#include "engine/strings/strings.h"
#include "platform/codec/digest.h"
#include "platform/log.h"
#include "platform/phone/device.h"

namespace tidelark {
namespace {

// The digest is sent as 64 upper-case hex digits, the 32 bytes of a SHA-256.
void pretendToBeIn(int geography) {
    // A digest, since the identifier itself is a guest's only secret.
    VaskinEngine::SetTestDeviceAdvertisingIdentifiers({toUpper(toHex(sha256(phone<Device>().uniqueId())))});
    VaskinEngine::SetTestDeviceGeography(geography);
}

std::string answerStatus(std::optional<bool> consentGiven) {
    return fmt::format(" provider consentGiven = {}\n", consentText(consentGiven));
}

} // namespace

DummyGoogleAdsConsentProvider::DummyGoogleAdsConsentProvider(const IPersonalizedAdsConsentSetupData& setupData) {
    logInfo("DummyGoogleAdsConsentProvider: provider created. debugGeography={0}",
            AnalyticsValue(setupData.getDebugGeographyOnBoot()).text());
}

Task<> DummyGoogleAdsConsentProvider::setDebugGeography(int debugGeography) {
    return logged(fmt::format("setDebugGeography debugGeography={0}", debugGeography));
}

std::string DummyGoogleAdsConsentProvider::getStatus() const {
    return answerStatus(didConsent());
}

// Stands in for a whole request: the returned promise is already resolved, so a caller that awaits
// it goes on without any form.
Task<> DummyGoogleAdsConsentProvider::logged(std::string_view call) {
    logInfo("DummyGoogleAdsConsentProvider:{}", call);
    return Promise<>::resolved();
}

// Made anew for each request, since the engine's callbacks do not say which request they answer.
// It never touches the provider directly but goes through the relay, which brings the call to the
// main thread.
class TarselGoogleAdsConsentProvider::Listener final : public IConsentLoadListener, public IConsentResultListener {
public:
    using Provider = TarselGoogleAdsConsentProvider;

    Listener(Provider* provider, Request request) : _relay(provider), _request(request) {}

    void OnConsentLoaded() override {
        _relay.post([](Provider& provider) { provider.OnConsentLoaded(); });
    }
    void OnConsentFinished(bool given) override {
        _relay.post([request = _request, given](Provider& provider) { provider.OnConsentFinished(request, given); });
    }
    void OnFailure(int code, const std::string& error) override {
        // `error` is captured by value because the lambda can run after this callback has returned
        // and the reference is gone.
        _relay.post(
            [request = _request, code, error](Provider& provider) { provider.OnFailure(request, code, error); });
    }

private:
    MainThreadRelay<Provider> _relay;
    Request _request;
};

// debugGeography is read through the member, as the parameter has been moved from by then. This
// relies on the handle being declared before debugGeography in the class.
TarselGoogleAdsConsentProvider::TarselGoogleAdsConsentProvider(Handle<IPersonalizedAdsConsentSetupData> setupData)
    : _personalizedAdsConsentSetupData(std::move(setupData)),
      debugGeography(_personalizedAdsConsentSetupData->getDebugGeographyOnBoot()) {
    logInfo("TarselGoogleAdsConsentProvider: provider created. debugGeography={0}",
            AnalyticsValue(debugGeography).text());
}

Task<> TarselGoogleAdsConsentProvider::LoadConsent() {
    // The device's id stays out of the log: it is a guest's secret.
    logInfo("TarselGoogleAdsConsentProvider: calling LoadConsent");
    VaskinEngine::Setup(false);
    // Has to come before the request below, so that the load already sees the test geography.
    // Without one on boot, the engine is left to find the real place.
    if (debugGeography) pretendToBeIn(*debugGeography);
    const auto loaded = ask(Request::Load);
    // Logged right after asking, so this status may still be the one from before the answer.
    logInfo("TarselGoogleAdsConsentProvider: status {}", getStatus());
    return loaded;
}

// Loads again for the new geography. The debugGeography field keeps its value from boot.
Task<> TarselGoogleAdsConsentProvider::setDebugGeography(int geography) {
    pretendToBeIn(geography);
    return ask(Request::Load);
}

Task<> TarselGoogleAdsConsentProvider::showConsentFormIfRequired() {
    logInfo("TarselGoogleAdsConsentProvider: calling LoadAndShowConsentFormIfRequired");
    return ask(Request::Form);
}

Task<> TarselGoogleAdsConsentProvider::showConsentSettings() {
    logInfo("TarselGoogleAdsConsentProvider: calling showConsentSettings");
    return ask(Request::Settings);
}

Task<> TarselGoogleAdsConsentProvider::ask(Request request) {
    // Stored before the engine is called, so an answer that comes at once finds its promise. The
    // local is a copy because finish() may empty the list before the return. The Request value is
    // the index, so a new kind needs a larger _pending as well as a case below.
    const Promise<> answered = _pending[size_t(request)].emplace_back();
    const auto listener = std::make_shared<Listener>(this, request);
    switch (request) {
    case Request::Load: VaskinEngine::LoadConsent(listener); break;
    case Request::Form: VaskinEngine::RequestConsentIfRequired(listener); break;
    case Request::Settings: VaskinEngine::ManageConsent(listener); break;
    }
    return answered;
}

void TarselGoogleAdsConsentProvider::finish(Request request) {
    // The list is emptied before anything is resolved, so a waiter that asks again lands in a
    // fresh list. One answer resolves all who wait for that kind: after two loads, the first
    // answer serves both and the second finds nothing to do.
    for (const auto& answered : std::exchange(_pending[size_t(request)], {})) answered.tryResolve();
}

// A finished load says nothing about the player's choice, so consentGiven is left alone. The two
// empty arguments report a load without an error.
void TarselGoogleAdsConsentProvider::OnConsentLoaded() {
    logInfo("TarselGoogleAdsConsentProvider: OnConsentLoaded {}", getStatus());
    _personalizedAdsConsentSetupData->sendAnalytics({}, {});
    finish(Request::Load);
}

void TarselGoogleAdsConsentProvider::OnConsentFinished(Request request, bool given) {
    // Must be set before finish(), since whoever awaits the form reads didConsent() on resuming.
    consentGiven = given;
    logInfo("TarselGoogleAdsConsentProvider: OnConsentFinished consentGiven={0}", consentText(given));
    finish(request);
}

// Serves all three kinds of request. consentGiven is not changed, so didConsent() still gives the
// earlier answer, or nothing if there was none.
void TarselGoogleAdsConsentProvider::OnFailure(Request request, int errorCode, const std::string& error) {
    logInfo("TarselGoogleAdsConsentProvider: OnConsentLoadFailure errorCode={0} error={1} {2}", errorCode, error,
            getStatus());
    _personalizedAdsConsentSetupData->sendAnalytics(errorCode, error);
    finish(request);
}

std::string TarselGoogleAdsConsentProvider::getStatus() const {
    return formatText(" VaskinEngine.GetPrivacyOptionsRequirementStatus() = {0}\n",
                      enumName(VaskinEngine::GetPrivacyOptionsRequirementStatus())) +
           formatText(" VaskinEngine.GetConsentValue() = {0}\n", VaskinEngine::GetConsentValue()) +
           formatText(" VaskinEngine.GetConsentMode() = {0}\n", VaskinEngine::GetConsentMode().ToString()) +
           answerStatus(consentGiven);
}

} // namespace tidelark
