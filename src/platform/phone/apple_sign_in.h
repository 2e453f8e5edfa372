// The sign-in facility of the other phone platform. A port to that platform derives from this.
#pragma once

#include "platform/phone/phone.h"

#include <functional>

namespace tidelark {

class AppleSignIn : public PhoneFacility {
public:
    static std::unique_ptr<AppleSignIn> createDefault() { return std::make_unique<AppleSignIn>(); }

    virtual bool isSupported() const { return false; }
    /// Runs the callbacks that have come due since the last call.
    virtual void deliverCallbacks() {}

    std::function<void()> onCredentialsRevoked;
};

} // namespace tidelark
