/*
 * Supplies the ad provider with its keys, its data protection policy, sound muting around an ad
 * and a route for impression analytics. The constructor picks the provider once, and the native
 * one receives the setup object defined here, which asks the consent manager and the sound manager
 * at the time of each call.
 */
#include "analytics/game/game_advertising_service_setup_data.h"

#include "analytics/ads/advertising_service_dummy_provider.h"
#include "analytics/ads/tu_ads_provider.h"
#include "analytics/analytics_service_api.h"
#include "analytics/consent/personalized_ads_consent_manager.h"
#include "analytics/vendor_settings.h"
#include "core/sound/sound_manager.h"
#include "platform/log.h"
#include "platform/phone/sdk/java_bridge.h"

namespace tidelark {
namespace {

struct GameTuAdsProviderSetupData final : ITuAdsProviderSetupData {
    std::string sdkKey() const override { return vendorSetting("ADS_SDK_KEY"); }
    std::string appLovinAdUnitId() const override { return vendorSetting("ADS_REWARDED_UNIT_ID"); }
    bool enableTuAdsSDKLogging() const override { return false; }

    // Consent and region are read anew on each call, so a policy made earlier does not follow a
    // later change of consent. With CCPA and a refusal, for example, the result is
    // CCPADataProtection{false}.
    TuAds::IDataProtection createDataProtectionPolicy() const override {
        const auto manager = PersonalizedAdsConsentManager::instance();
        const bool consent = manager->canShowPersonalizedAds();
        switch (manager->getGeoConsentPolicy()) {
        case GeoConsentPolicy::CCPA:
            logInfo("TuAdsProvider: creating CCPADataProtection policy because requiresCCPAPolicy. consent={0}",
                    consent);
            return TuAds::CCPADataProtection{consent};
        case GeoConsentPolicy::GDPR:
            // cmpGdprApplies only selects the reason in the log; the policy is the same either
            // way.
            logInfo("TuAdsProvider: creating GDPRDataProtection policy because {0}. consent={1}",
                    manager->cmpGdprApplies() ? "cmpGdprApplies" : "requiresGDPRPolicy", consent);
            return TuAds::GDPRDataProtection{consent};
        // Leaves the switch for the unrestricted policy below. A new enumerator without its own
        // case would end there too.
        case GeoConsentPolicy::NONE: break;
        }
        logInfo("TuAdsProvider: creating NoDataProtection policy.");
        return TuAds::NoDataProtection();
    }

    void onBeginShowAd() override {
        // An ad can be shown while there is no sound manager, and then there is nothing to mute.
        if (SoundManager::instanceInvalid()) return;
        SoundManager::instance()->muteMusic();
        SoundManager::instance()->muteSFX();
    }

    // Undoes onBeginShowAd, so music and effects must both be restored here, as both were muted
    // there.
    void onEndShowAd() override {
        if (SoundManager::instanceInvalid()) return;
        SoundManager::instance()->restoreMutedMusic();
        SoundManager::instance()->restoreMutedSFX();
    }

    void sendAdImpressionAnalyticEvent(const std::string& eventName, const AnalyticsParameters& parameters) override {
        postAnalytics(eventName, parameters);
    }
};

} // namespace

GameAdvertisingServiceSetupData::GameAdvertisingServiceSetupData() {
    if (phone<JavaBridge>().available()) _provider = makeRef<TuAdsProvider>(makeRef<GameTuAdsProviderSetupData>());
    else _provider = makeRef<AdvertisingServiceDummyProvider>();
}

} // namespace tidelark
