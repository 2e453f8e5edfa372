/*
 * Describes the consent record for serialization and decides whether personalised ads are allowed.
 */
#include "services/player/records/targeted_ads_consent_state.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(TargetedAdsConsentCode, None, Basic, TargetedAds, TargetedAdsCCPA);

DESCRIBE(TargetedAdsConsentState) {
    FIELDS(allow, requiresCCPAPolicy, requiresGDPRPolicy, requiresGDPRModal, targetedAdsConsentCode);
}

bool TargetedAdsConsentState::consentedToTargetedAds() const {
    // With GDPR and its modal required but not CCPA, even a stored yes gives false. An unanswered
    // allow also gives false.
    const bool awaitsGdprModal = requiresGDPRPolicy && !requiresCCPAPolicy && requiresGDPRModal;
    return !awaitsGdprModal && allow.value_or(false);
}

} // namespace tidelark
