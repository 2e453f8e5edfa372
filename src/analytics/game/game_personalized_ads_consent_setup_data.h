// The game's side of the consent manager: the player's answer as the server keeps it, and the provider for this device.
#pragma once

#include "analytics/consent/personalized_ads_consent_manager.h"

namespace tidelark {

struct User;

class GamePersonalizedAdsConsentSetupData final : public IPersonalizedAdsConsentSetupData {
public:
    GamePersonalizedAdsConsentSetupData();

    IGoogleAdsConsentProvider& provider() const override { return *_provider; }
    std::optional<int> getDebugGeographyOnBoot() const override { return {}; }
    bool deniedATTConsent() const override;
    bool isDenyingATTConsentAuthoritative() const override { return true; }
    bool isTargetAdsDataValid() const override { return bool(user); }
    GeoConsentPolicy targetedAdsGeoPolicy() const override;
    std::optional<bool> targetAdsAllow() const override;
    void sendAnalytics(std::optional<int> errorCode, const std::string& error) override;

private:
    Ref<IGoogleAdsConsentProvider> _provider;
    Ref<User> user;
};

} // namespace tidelark
