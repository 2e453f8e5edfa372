// The native consent SDK, which shows the consent form. Without a Java side every call does nothing.
// Call it on the main thread; its listeners are called on the SDK's own.
#pragma once

#include "analytics/consent/consent_mode.h"

#include <memory>

namespace tidelark {

class IConsentLoadListener {
public:
    virtual ~IConsentLoadListener() = default;
    virtual void OnConsentLoaded() = 0;
    virtual void OnFailure(int errorCode, const std::string& error) = 0;
};

class IConsentResultListener {
public:
    virtual ~IConsentResultListener() = default;
    virtual void OnConsentFinished(bool consentGiven) = 0;
    virtual void OnFailure(int errorCode, const std::string& error) = 0;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

namespace VaskinEngine {

/// Comes before every other call.
void Setup(bool underAgeOfConsent);

// Each is answered exactly once, to the latest listener of its kind.
void LoadConsent(std::shared_ptr<IConsentLoadListener> loadListener);
void RequestConsentIfRequired(std::shared_ptr<IConsentResultListener> resultListener);
void ManageConsent(std::shared_ptr<IConsentResultListener> resultListener);

void SetTestDeviceGeography(int geography);
void SetTestDeviceAdvertisingIdentifiers(std::vector<std::string> identifiers);

bool GetConsentValue();
PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus();
ConsentStatus GetConsentStatus();
std::string GetEncodedTCString();
ConsentMode GetConsentMode();

} // namespace VaskinEngine
} // namespace tidelark
