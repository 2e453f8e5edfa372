// Reports a handful of events, purchases and ad revenue to the attribution SDK, and passes on its deep links.
#pragma once

#include "analytics/hub/analytics_provider.h"
#include "engine/async/promise.h"
#include "platform/phone/sdk/apps_flyer_sdk.h"

namespace tidelark {

class IAppsFlyerAnalyticsProviderSetupData : public IAnalyticsProviderSetupData {
public:
    virtual std::string AppsFlyerAppIdAndroid() const = 0;
    virtual std::string AppsFlyerAppIdIOS() const = 0;
    virtual std::string AppsFlyerIsDebug() const = 0;
    virtual std::string AppsFlyerSDKKeyAndroid() const = 0;
    virtual std::string AppsFlyerSDKKeyIOS() const = 0;
    // Read once, in initialize(), so a later change does not stop a provider that is already
    // running.
    virtual bool appsFlyerDisabled() const = 0;
    // Asked in initialize() to set the deep link hook and again in cleanup() to remove it, so the
    // answer must stay the same in between or the hook is left in place.
    virtual bool processDeepLinks() const = 0;
    virtual Task<> serverLog(const std::string& message) = 0;
};

// Two states matter here: readyForEvents, set at login, and isSDKEnabled, which says whether the
// SDK may be called. They differ when the SDK is off but purchases must still reach the server.
class AppsFlyerAnalyticsProvider final : public AnalyticsProvider {
public:
    /// The names are what the SDK is sent.
    enum class AppsFlyerEventType {
        af_login,
        af_tutorial_completion,
        session_duration_4500,
        // Sent by reportPurchase() for spend events, so it has no entry in the map of general
        // event names.
        af_purchase,
        af_ad_view,
        revenue_up_to_5_dollars,
        revenue_above_5_dollars,
        af_webstore_claim
    };

    explicit AppsFlyerAnalyticsProvider(const Ref<IAppsFlyerAnalyticsProviderSetupData>& setupData)
        : AnalyticsProvider(setupData), setupData(setupData) {}

    void initialize() override;
    void handleUserLogin(const Ref<IAnalyticsBelUser>& user) override;
    void cleanup() override;

    /// Says on the event where this install came from. Throws for a cost that is not a number.
    static void addAppsFlyerConversionParams(AnalyticsEvent& event);

    static void generateUserInviteLink(const std::string& referrerId, const AppsFlyerSdk::Receiver& callbackObject);
    static void sendCrossPromoImpression(const std::string& promotedAppId, const std::string& campaign,
                                         const SdkProperties& parameters);
    static void crossPromoClicked(const std::string& promotedAppId, const std::string& campaign,
                                  const SdkProperties& parameters, const AppsFlyerSdk::Receiver& callbackObject);

private:
    void postGeneralEvent(GeneralAnalyticsEvent& event) override;
    void postSpendEvent(SpendAnalyticsEvent& event) override;

    void startAdRevenue();
    SdkProperties webStoreValues(const AnalyticsEvent& event);
    void reportAdRevenue(const AnalyticsEvent& event);
    // The currency comes separately because postSpendEvent() has already made sure that there is
    // one.
    void reportPurchase(const SpendAnalyticsEvent& event, const std::string& currency);
    void reportTrackingFailure(const std::string& message) const;
    void logIAPEventToServer(const std::string& prefix, const AnalyticsParameters& parameters);
    void tellServer(const std::string& message);
    // Static, so the SDK can hold it as a callback without depending on a provider's lifetime.
    static void OnDeepLink(const AppsFlyerSdk::DeepLink& link);

    // The same object that the base class is given, kept under its full type so that the AppsFlyer
    // settings can be reached.
    Ref<IAppsFlyerAnalyticsProviderSetupData> setupData;
    // Set from the outcome of initialize() and, if that worked, again from the start at login.
    // While false, general events are dropped and purchases go just to the server and the purchase
    // flow.
    bool isSDKEnabled = false;
    /// The module outlives a soft restart.
    static inline thread_local bool isAdRevenueSDKStarted = false;
};

} // namespace tidelark
