// Firebase Analytics. The desktop form only records the calls.
#pragma once

#include "platform/phone/phone.h"
#include "platform/phone/sdk/sdk_value.h"

namespace tidelark {

// Keeps no state of its own: switching collection off is recorded, yet later events are still
// recorded too.
class FirebaseAnalyticsSdk : public PhoneFacility {
public:
    static std::unique_ptr<FirebaseAnalyticsSdk> createDefault() { return std::make_unique<FirebaseAnalyticsSdk>(); }

    virtual std::string defaultAppName() const { return "desktop"; }
    virtual void setCollectionEnabled(bool on) { record("setCollectionEnabled", on ? "true" : "false"); }
    virtual void logEvent(const std::string& name, const SdkProperties& values) { record("logEvent", name, values); }
    virtual void setUserId(const std::string& userId) { record("setUserId", userId); }
    virtual void setUserProperty(const std::string& name, const std::string& value) {
        // The property's name leads and its value follows under the key "value", so setting
        // "level" to "7" passes "level" and {value: "7"}.
        record("setUserProperty", name, {{"value", value}});
    }
    /// "granted" or "denied", by kind of consent.
    virtual void setConsent(const SdkProperties& consent) { record("setConsent", {}, consent); }

private:
    // The recorded name starts with "Firebase.", without "Analytics", so a search through callsOf
    // needs "Firebase.logEvent".
    static void record(const std::string& operation, std::string first, const SdkProperties& properties = {}) {
        recordPhoneCall("Firebase." + operation, recordedArguments(std::move(first), properties));
    }
};

} // namespace tidelark
