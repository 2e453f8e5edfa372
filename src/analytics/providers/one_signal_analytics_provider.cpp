/*
 * The push SDK is started with consent required, and the player is registered when the ads consent
 * event arrives. That event grants privacy consent and attaches the id of the player remembered
 * from login. Once the SDK confirms the id, it is also stored on the Mixpanel profile.
 */
#include "analytics/providers/one_signal_analytics_provider.h"

#include "connection/accounts/auth_events.h"
#include "core/events/event_hub.h"
#include "engine/async/workers.h"
#include "engine/strings/format.h"
#include "platform/log.h"
#include "platform/phone/sdk/mixpanel_sdk.h"
#include "platform/phone/sdk/one_signal_sdk.h"

namespace tidelark {

OneSignalAnalyticsProvider::OneSignalAnalyticsProvider(const Ref<IOneSignalAnalyticsProviderSetupData>& setupData)
    : AnalyticsProvider(setupData), setupData(setupData) {
    refuseEvents();
}

void OneSignalAnalyticsProvider::initialize() {
    auto& sdk = phone<OneSignalSdk>();
    sdk.logOnlyWarnings();
    // Must precede initialize(), or the SDK would start without waiting for consent.
    sdk.requirePrivacyConsent();
    sdk.initialize(setupData->OneSignalAppId());
    eventHub().subscribe<TargetAdsConsentStateUpdatedEvent>(this, &OneSignalAnalyticsProvider::registerUser);
}

void OneSignalAnalyticsProvider::registerUser(const TargetAdsConsentStateUpdatedEvent& consent) {
    // Either answer means that the player has accepted the privacy policy, and push messages are not targeted ads.
    logInfo("OneSignal: targeted Ads allowed = {0}. Setting OneSignal.Default.PrivacyConsent = true",
            invariantText(consent.targetedAdsAllowed));
    phone<OneSignalSdk>().givePrivacyConsent();
    // Without a login there is no id to attach. The consent above still stands, and a later
    // consent event can attach the id.
    if (!user) return logError("OneSignal: Unable to set external user id as user is null!");

    // The callback holds its own copy of the id and no pointer to this provider, so it can run
    // after the provider is gone.
    phone<OneSignalSdk>().setExternalUserId(user->getId(), [id = user->getId()](bool succeeded, const Error& failure) {
        if (failure) return logError("OneSignal: SetExternalUserId Exception = {}", failure.message());
        logInfo("OneSignal: SetExternalUserId {}", succeeded ? "SUCCEEDED" : "FAILED");
        // Moves the Mixpanel call to the main thread, whichever thread the callback runs on.
        if (succeeded) postToMainThread({noOwner, [id] { phone<MixpanelSdk>().set("$onesignal_user_id", id); }});
    });
}

} // namespace tidelark
