// The phone's vibration motor and the system setting that governs it. Any call may throw.
#pragma once

#include "platform/phone/phone.h"

namespace tidelark {

/// The desktop form answers as a recent phone would, and records what it is asked to play.
class Vibrator : public PhoneFacility {
public:
    enum class Effect { OneShot50Milliseconds, Tick, Click, HeavyClick };

    static std::unique_ptr<Vibrator> createDefault() { return std::make_unique<Vibrator>(); }

    virtual int sdkLevel() const { return 30; }
    virtual bool hasActivity() const { return true; }
    virtual bool isHapticFeedbackEnabled() const { return true; }
    virtual bool hasVibrator() const { return true; }
    virtual void vibrate(Effect effect) {
        static constexpr const char* names[]{"oneShot", "tick", "click", "heavyClick"};
        recordPhoneCall("Vibrator.vibrate", {names[int(effect)]});
    }
};

} // namespace tidelark
