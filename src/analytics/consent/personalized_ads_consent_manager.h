// Decides whether personalised ads may be shown, from the consent form and from the answer that the server keeps.
// Nothing is published until both are known.
#pragma once

#include "analytics/consent/consent_providers.h"
#include "core/events/event_hub_event.h"
#include "core/startup/scene_object_singleton.h"

namespace tidelark {

enum class GeoConsentPolicy { NONE, GDPR, CCPA };

struct PersonalizedAdsConsentUpdatedEvent : EventHubEvent {
    PersonalizedAdsConsentUpdatedEvent(GeoConsentPolicy policy, bool consent) : policy(policy), consent(consent) {}

    GeoConsentPolicy policy;
    bool consent;
};

class IPersonalizedAdsConsentSetupData : public Object {
public:
    virtual IGoogleAdsConsentProvider& provider() const = 0;
    virtual std::optional<int> getDebugGeographyOnBoot() const = 0;
    /// The player told the system not to let apps track them.
    virtual bool deniedATTConsent() const = 0;
    virtual bool isDenyingATTConsentAuthoritative() const = 0;

    // What the server keeps.
    virtual bool isTargetAdsDataValid() const = 0;
    virtual GeoConsentPolicy targetedAdsGeoPolicy() const = 0;
    virtual std::optional<bool> targetAdsAllow() const = 0;

    virtual void sendAnalytics(std::optional<int> errorCode, const std::string& error) = 0;
};

class PersonalizedAdsConsentManager : public SceneObjectSingleton<PersonalizedAdsConsentManager> {
public:
    /// Set before the manager starts.
    Ref<IPersonalizedAdsConsentSetupData> setupData;

    Task<> showConsentFormIfRequired();
    Task<> showConsentSettings();

    bool cmpGdprApplies() const;
    GeoConsentPolicy getGeoConsentPolicy() const;
    bool canShowPersonalizedAds() const;

    // Diagnostics.
    std::string canShowPersonalizedAdsString() const;
    std::string getStatus() const;
    Task<> setDebugGeography(int debugGeography);
    void reset();

    void onStart() override;

private:
    Task<> loadConsent();
    std::vector<PersonalizedAdsConsentUpdatedEvent> generateInitialStateEvents() const;
    void tryPublishPersonalizedAdsConsentUpdatedEvent();
    std::optional<PersonalizedAdsConsentUpdatedEvent> decide(std::string_view occasion) const;

    std::optional<bool> googleConsentGiven;
    std::optional<bool> targetedAdsConsentGiven;
    EventHubChannel<PersonalizedAdsConsentUpdatedEvent> personalizedAdsConsentEventPublisher;
};

} // namespace tidelark
