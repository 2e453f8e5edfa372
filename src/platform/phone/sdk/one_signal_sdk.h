// The push-notification SDK. The desktop form only records the calls.
#pragma once

#include "platform/errors.h"
#include "platform/phone/phone.h"

#include <functional>

namespace tidelark {

class OneSignalSdk : public PhoneFacility {
public:
    /// May be called on any thread. `failure` is set when the request threw.
    using Answer = std::function<void(bool succeeded, Error failure)>;

    static std::unique_ptr<OneSignalSdk> createDefault() { return std::make_unique<OneSignalSdk>(); }

    virtual void logOnlyWarnings() { recordPhoneCall("OneSignal.logOnlyWarnings"); }
    virtual void requirePrivacyConsent() { recordPhoneCall("OneSignal.requirePrivacyConsent"); }
    virtual void initialize(const std::string& /*appId*/) { recordPhoneCall("OneSignal.initialize"); }
    virtual void givePrivacyConsent() { recordPhoneCall("OneSignal.givePrivacyConsent"); }

    virtual void setExternalUserId(const std::string& userId, const Answer& answer) {
        recordPhoneCall("OneSignal.setExternalUserId", {userId});
        answer(true, {});
    }
};

} // namespace tidelark
