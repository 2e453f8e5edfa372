// The values that a consent platform leaves on the device under the keys of IAB TCF v2, and the rules over them.
// Nothing is cached.
#pragma once

#include "analytics/consent/consent_mode.h"

namespace tidelark::CMPDataAccess {

int GetCmpSdkID();
int GetCmpSdkVersion();
int GetPolicyVersion();
/// 1 when the GDPR applies, 0 when not, -1 while undecided.
int GetGDPRApplicability();
std::string GetPublisherCC();
int GetPurposeOneTreatment();
int GetUseNonStandardTexts();
std::string GetTCString();

// Strings of '0' and '1'.
std::string GetVendorConsents();
std::string GetVendorLegitimateInterests();
std::string GetPurposeConsents();
std::string GetPurposeLegitimateInterests();
std::string GetSpecialFeaturesOptIns();
std::string GetPublisherRestrictions(int id);
std::string GetPublisherConsent();
std::string GetPublisherLegitimateInterests();
std::string GetPublisherCustomPurposesConsents();
std::string GetPublisherCustomPurposesLegitimateInterests();

/// `index` counts from 1, as the standard does.
bool hasAttribute(std::string_view input, std::size_t index);

bool canShowAds();
bool canShowPersonalizedAds();
ConsentMode getConsentMode();

std::string GetHumanReadableTCString();
/// Writes every key back to its default.
void reset();

} // namespace tidelark::CMPDataAccess
