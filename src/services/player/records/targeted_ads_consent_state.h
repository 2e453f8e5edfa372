// The player's consent to personalised ads, and which privacy rules apply to them.
#pragma once

#include <optional>

namespace tidelark {

enum class TargetedAdsConsentCode { None, Basic, TargetedAds, TargetedAdsCCPA };

struct TargetedAdsConsentState {
    /// Absent until the player has answered.
    std::optional<bool> allow;
    bool requiresCCPAPolicy = false;
    bool requiresGDPRPolicy = false;
    bool requiresGDPRModal = false;
    TargetedAdsConsentCode targetedAdsConsentCode = TargetedAdsConsentCode::None;

    bool needToShowPrivacyPolicy() const { return !allow.has_value(); }
    bool targetedAdsOptionRequired() const { return requiresGDPRPolicy || requiresCCPAPolicy; }
    bool canShowTargetedAdsOption() const { return requiresCCPAPolicy || (requiresGDPRPolicy && !requiresGDPRModal); }
    bool consentedToTargetedAds() const;
};

} // namespace tidelark
