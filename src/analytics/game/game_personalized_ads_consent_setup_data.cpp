/*
 * Tells the consent manager what is known about the player's privacy choices. The constructor
 * selects a consent provider for the device and waits for a login event, which supplies the user
 * that the policy and permission answers depend on. Before that login the data counts as not valid
 * and the answers are empty or NONE. sendAnalytics() reports the outcome of a consent request.
 */
#include "analytics/game/game_personalized_ads_consent_setup_data.h"

#include "analytics/analytics_service_api.h"
#include "analytics/consent/cmp_data_access.h"
#include "core/events/event_hub.h"
#include "platform/log.h"
#include "platform/phone/app_tracking.h"
#include "platform/phone/sdk/java_bridge.h"
#include "services/player/records/targeted_ads_consent_state.h"
#include "services/player/user.h"
#include "services/player/user_events.h"

namespace tidelark {

GamePersonalizedAdsConsentSetupData::GamePersonalizedAdsConsentSetupData() {
    // The real provider is used only where the Java bridge is available; other devices get the
    // dummy, so provider() can be dereferenced everywhere.
    if (phone<JavaBridge>().available()) _provider = makeRef<TarselGoogleAdsConsentProvider>(this);
    else _provider = makeRef<DummyGoogleAdsConsentProvider>(*this);
    eventHub().subscribe<UserLoginEvent>(this, [this](const UserLoginEvent& event) { user = event.user; });
}

bool GamePersonalizedAdsConsentSetupData::deniedATTConsent() const {
    return phone<AppTracking>().status() == AppTrackingStatus::Denied;
}

GeoConsentPolicy GamePersonalizedAdsConsentSetupData::targetedAdsGeoPolicy() const {
    if (!user) return GeoConsentPolicy::NONE;
    // GDPR is tested first and therefore wins when a user is marked for both policies.
    if (user->targetedAdsConsentState->requiresGDPRPolicy) return GeoConsentPolicy::GDPR;
    return user->targetedAdsConsentState->requiresCCPAPolicy ? GeoConsentPolicy::CCPA : GeoConsentPolicy::NONE;
}

std::optional<bool> GamePersonalizedAdsConsentSetupData::targetAdsAllow() const {
    // Empty means that no user is known yet, which is different from a refusal.
    if (!user) return {};
    return user->targetedAdsConsentState->consentedToTargetedAds();
}

void GamePersonalizedAdsConsentSetupData::sendAnalytics(std::optional<int> errorCode, const std::string& error) try {
    const int applicability = CMPDataAccess::GetGDPRApplicability();
    AnalyticsParameters parameters{{"gdprApplicability", applicability}};
    // The consent details and any error are added only for the value 1. With another value, an
    // errorCode passed in is not reported.
    if (applicability == 1) {
        parameters["publisherCC"] = CMPDataAccess::GetPublisherCC();
        // The manager's answer and the stored CMP answer go out side by side, so a difference
        // between them shows in the data.
        parameters["canShowPersonalizedAds"] = PersonalizedAdsConsentManager::instance()->canShowPersonalizedAds();
        parameters["CMPDataAccess.canShowPersonalizedAds"] = CMPDataAccess::canShowPersonalizedAds();
        if (errorCode) parameters.insert({{"consentError.Code", errorCode}, {"consentError.Message", error}});
    }
    if (user) parameters["targetedAdsConsentCode"] = user->targetedAdsConsentState->targetedAdsConsentCode;
    postAnalytics("cmp-gdpr-consent", parameters);
} catch (const std::exception& failure) {
    logError("error sending cmp-gdpr-consent event {}", failure.what());
}

} // namespace tidelark
