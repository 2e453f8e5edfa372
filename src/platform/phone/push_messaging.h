// The cloud messaging SDK, through which the server reaches a device. A desktop has a token that leads nowhere.
#pragma once

#include "platform/phone/phone.h"

#include <functional>
#include <optional>

namespace tidelark {

class PushMessaging : public PhoneFacility {
public:
    static std::unique_ptr<PushMessaging> createDefault() { return std::make_unique<PushMessaging>(); }

    /// Wakes the plug-in that receives pushes. Never throws.
    virtual void sayHello() { recordPhoneCall("PushMessaging.sayHello"); }
    /// `onTokenReceived` is called whenever the device is given a new token.
    virtual void start(std::function<void(const std::string&)> onTokenReceived) {
        recordPhoneCall("PushMessaging.start");
    }
    /// Calls back on the main thread, with nothing on failure.
    virtual void fetchToken(std::function<void(std::optional<std::string>)> onDone) { onDone("desktop"); }
};

} // namespace tidelark
