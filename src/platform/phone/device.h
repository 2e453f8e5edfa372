// What the game can ask about the machine it runs on. A test derives from it to change single answers.
#pragma once

#include "platform/phone/phone.h"

#include <cstdint>

namespace tidelark {

class Device : public PhoneFacility {
public:
    static constexpr int NEVER_SLEEP = -1;
    static constexpr int SYSTEM_SLEEP_SETTING = -2;

    static std::unique_ptr<Device> createDefault() { return std::make_unique<Device>(); }

    virtual std::string model() const;
    /// "Desktop" or "Handheld".
    virtual std::string type() const { return "Desktop"; }
    virtual std::string operatingSystem() const;
    /// The two-letter code of the user's language, such as "pt"; "en" when none is set.
    virtual std::string language() const;
    /// Random, and kept in the data folder. It becomes a guest's secret: never log it.
    virtual std::string uniqueId() const;
    virtual std::uint64_t availableMemoryBytes() const;
    virtual std::uint64_t totalMemoryBytes() const;
    /// Whether there is any way to the game's server.
    virtual bool isNetworkReachable() const;

    /// Seconds until the screen dims, NEVER_SLEEP or SYSTEM_SLEEP_SETTING.
    int sleepTimeout() const { return _sleepTimeout; }
    virtual void setSleepTimeout(int timeout);

private:
    int _sleepTimeout = SYSTEM_SLEEP_SETTING;
};

} // namespace tidelark
