/*
 * Connects each analytics destination to the game. Every provider is built around a small settings
 * object that answers its questions about keys, on/off flags, the player and the service, so the
 * provider itself needs no knowledge of game data. The flags come from config(), which looks at
 * the cached game data on each call, while app ids and keys come from vendorSetting(). All the
 * settings objects share one service handle, passed in by createGameAnalyticsProviders(). The
 * Google one also listens for consent changes and forwards them to Firebase.
 */
#include "analytics/game/game_analytics_providers.h"

#include "analytics/consent/personalized_ads_consent_manager.h"
#include "analytics/consent/vaskin_engine.h"
#include "analytics/providers/apps_flyer/apps_flyer_analytics_provider.h"
#include "analytics/providers/brontel/brontel_analytics_provider.h"
#include "analytics/providers/brontel/brontel_events.h"
#include "analytics/providers/google/google_analytics_provider.h"
#include "analytics/providers/mixpanel_analytics_provider.h"
#include "analytics/providers/one_signal_analytics_provider.h"
#include "analytics/providers/server_log_analytics_provider.h"
#include "analytics/vendor_settings.h"
#include "connection/debug/debug_service.h"
#include "core/events/event_hub.h"
#include "core/startup/service_locator.h"
#include "platform/phone/sdk/firebase_analytics_sdk.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"

namespace tidelark {
namespace {

// Looked up afresh on each call and returned by value, so nothing here goes stale. Until game data
// with an analytics section is cached, the fallback applies: mixpanelDisabled() is true and the
// flush interval is the provider's default. Once the section is there, the same call returns its
// values.
GlobalGameData::AnalyticsClientConfig config() {
    const auto gameData = cachedGameData();
    if (gameData && gameData->analyticsClientConfig) return *gameData->analyticsClientConfig;
    return {.mixpanelDisabled = true,
            .mixpanelFlushIntervalSeconds = MixPanelAnalyticsProvider::DEFAULT_FLUSH_INTERVAL_SECONDS,
            .appsFlyerDisabled = true,
            .googleAnalyticsDisabled = true,
            .brontelDisabled = true};
}

// Without a debug service the message is dropped and the caller gets an already resolved promise,
// so callers can wait on the result in either case.
Task<> logOnServer(const std::string& message) {
    const auto debugService = safeGetService<DebugServiceApi>();
    return debugService ? debugService->serverLog(message) : Promise<>::resolved();
}

// Answers the two questions common to all the provider interfaces, so that each struct below adds
// only what its own interface asks for. Interface must declare both getUser() and
// serviceSetupData() as virtual, or the overrides do not compile.
template <class Interface>
class GameAnalyticsProviderSetupData : public Interface {
public:
    explicit GameAnalyticsProviderSetupData(Handle<IAnalyticsServiceSetupData> service)
        : _service(std::move(service)) {}

    Ref<IAnalyticsBelUser> getUser() const override { return _service->getUser(); }
    Handle<IAnalyticsServiceSetupData> serviceSetupData() const override { return _service; }

private:
    // The service setup data holds the providers and they hold this object, so the link back is a
    // Handle and not one more Ref.
    Handle<IAnalyticsServiceSetupData> _service;
};

struct GameServerLogAnalyticsProviderSetupData : GameAnalyticsProviderSetupData<IServerLogAnalyticsProviderSetupData> {
    using GameAnalyticsProviderSetupData::GameAnalyticsProviderSetupData;

    Task<> serverLog(const std::string& message) override { return logOnServer(message); }
};

struct GameMixpanelAnalyticsProviderSetupData : GameAnalyticsProviderSetupData<IMixpanelAnalyticsProviderSetupData> {
    using GameAnalyticsProviderSetupData::GameAnalyticsProviderSetupData;

    std::string MixPanelToken() const override { return vendorSetting("MIXPANEL_TOKEN"); }
    bool mixpanelDisabled() const override { return config().mixpanelDisabled; }
    int mixpanelFlushIntervalSeconds() const override { return config().mixpanelFlushIntervalSeconds; }

    // The try covers the whole body: if the conversion data cannot be applied, the failure is
    // logged and the event carries on without aborting the caller's send.
    void addAttributionParametersToEvent(AnalyticsEvent& event) const override try {
        AppsFlyerAnalyticsProvider::addAppsFlyerConversionParams(event);
    } catch (const std::exception& failure) {
        logError("failed to apply AppsFlyer conversion data ex:{}", failure.what());
    }
};

struct GameAppsFlyerProviderSetupData : GameAnalyticsProviderSetupData<IAppsFlyerAnalyticsProviderSetupData> {
    using GameAnalyticsProviderSetupData::GameAnalyticsProviderSetupData;

    std::string AppsFlyerAppIdAndroid() const override { return vendorSetting("APPSFLYER_APP_ID_ANDROID"); }
    std::string AppsFlyerAppIdIOS() const override { return vendorSetting("APPSFLYER_APP_ID_IOS"); }
    // The interface wants text here, not a bool.
    std::string AppsFlyerIsDebug() const override { return "false"; }
    std::string AppsFlyerSDKKeyAndroid() const override { return vendorSetting("APPSFLYER_KEY"); }
    // Both platforms use one key, so a change to APPSFLYER_KEY affects Android and iOS alike; only
    // the app ids differ.
    std::string AppsFlyerSDKKeyIOS() const override { return AppsFlyerSDKKeyAndroid(); }
    bool appsFlyerDisabled() const override { return config().appsFlyerDisabled; }
    bool processDeepLinks() const override { return true; }
    Task<> serverLog(const std::string& message) override { return logOnServer(message); }
};

struct GameBrontelAnalyticsProviderSetupData : GameAnalyticsProviderSetupData<IBrontelAnalyticsProviderSetupData> {
    using GameAnalyticsProviderSetupData::GameAnalyticsProviderSetupData;

    std::shared_ptr<BrontelBusinessLayerDelegate> brontelBusinessLayerDelegate() const override { return delegate; }
    bool brontelDisabled() const override { return config().brontelDisabled; }
    BrontelSdk::EnvironmentProperties environmentProperties() const override {
        // value() throws if the lookup finds no "production" entry, so that name has to stay in
        // step with EnvironmentsDefinition.
        return BrontelEvents::EnvironmentsDefinition::GetEnvironmentProperties("production").value();
    }

    // Made once with the settings object, so repeated calls to brontelBusinessLayerDelegate()
    // share the same delegate and whatever state it holds.
    std::shared_ptr<BrontelBusinessLayerDelegate> delegate = std::make_shared<BrontelBusinessLayerDelegate>();
};

struct GameGoogleAnalyticsProviderSetupData : GameAnalyticsProviderSetupData<IGoogleAnalyticsProviderSetupData> {
    // Subscribes on construction, before the hub starts any provider, so a consent update that
    // arrives ahead of login is still forwarded.
    explicit GameGoogleAnalyticsProviderSetupData(Handle<IAnalyticsServiceSetupData> service)
        : GameAnalyticsProviderSetupData(std::move(service)) {
        eventHub().subscribe<PersonalizedAdsConsentUpdatedEvent>(this, passOnConsent);
    }

    bool googleAnalyticsDisabled() const override { return config().googleAnalyticsDisabled; }

    // Static because it needs nothing from the object: the event is only a signal, and the current
    // answers are read from the consent classes when it fires.
    static void passOnConsent() {
        // Where GDPR does not apply, Firebase is not called at all and its consent settings stay
        // as they were.
        if (!PersonalizedAdsConsentManager::instance()->cmpGdprApplies()) return;
        const ConsentMode mode = VaskinEngine::GetConsentMode();
        // Firebase takes words instead of flags. With AnalyticsStorage true and AdStorage false,
        // the map holds "granted" for analytics_storage and "denied" for ad_storage.
        const auto status = [](bool given) { return std::string(given ? "granted" : "denied"); };
        phone<FirebaseAnalyticsSdk>().setConsent({{"analytics_storage", status(mode.AnalyticsStorage)},
                                                  {"ad_storage", status(mode.AdStorage)},
                                                  {"ad_personalization", status(mode.AdPersonalization)},
                                                  {"ad_user_data", status(mode.AdUserData)}});
        logInfo("PersonalizedAdsConsentManager GameGoogleAnalyticsProvider: updating consent state for firebase\n"
                "AnalyticsStorage={0} AdStorage={1} AdPersonalization={2} AdUserData={3}",
                mode.AnalyticsStorage, mode.AdStorage, mode.AdPersonalization, mode.AdUserData);
    }
};

// Supplies only the app id; no flag from config() is involved for this provider.
struct GameOneSignalAnalyticsProviderSetupData : GameAnalyticsProviderSetupData<IOneSignalAnalyticsProviderSetupData> {
    using GameAnalyticsProviderSetupData::GameAnalyticsProviderSetupData;

    std::string OneSignalAppId() const override { return vendorSetting("ONESIGNAL_APP_ID"); }
};

} // namespace

// Every provider is created whatever config() says at this moment, because the disabled flags are
// answered later, when a provider asks. The braces are evaluated from left to right, so reordering
// the entries also changes the order in which providers are constructed and subscribe to the
// periodic ping.
std::vector<Ref<AnalyticsProvider>> createGameAnalyticsProviders(const Handle<IAnalyticsServiceSetupData>& service) {
    return {makeRef<ServerLogAnalyticsProvider>(makeRef<GameServerLogAnalyticsProviderSetupData>(service)),
            makeRef<MixPanelAnalyticsProvider>(makeRef<GameMixpanelAnalyticsProviderSetupData>(service)),
            makeRef<AppsFlyerAnalyticsProvider>(makeRef<GameAppsFlyerProviderSetupData>(service)),
            makeRef<BrontelAnalyticsProvider>(makeRef<GameBrontelAnalyticsProviderSetupData>(service)),
            makeRef<GoogleAnalyticsProvider>(makeRef<GameGoogleAnalyticsProviderSetupData>(service)),
            makeRef<OneSignalAnalyticsProvider>(makeRef<GameOneSignalAnalyticsProviderSetupData>(service))};
}

} // namespace tidelark
