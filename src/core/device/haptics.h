// Three strengths of short vibration: HapticsFactory::instance().PlayLight(). Every failure is absorbed.
#pragma once

#include "platform/phone/vibrator.h"

namespace tidelark {

// What callers see of the vibration hardware, whichever implementation the factory made.
// Initialize comes before the rest; until then HapticsAndroidImpl plays nothing, because its
// effects start at None.
struct IHaptics {
    // Needed because the factory's holder deletes the object through this base.
    virtual ~IHaptics() = default;
    virtual bool DoesDeviceSupportEffects() const = 0;
    virtual void PlayLight() = 0;
    virtual void PlayMedium() = 0;
    virtual void PlayHeavy() = 0;
    /// Its outcome is final: a system setting switched on later counts only in the next run.
    virtual void Initialize() = 0;
    virtual bool CanReadSystemHapticsSetting() const = 0;
    virtual bool GetSystemHapticsSetting() const = 0;
};

class HapticsAndroidImpl final : public IHaptics {
public:
    // False for one-shot devices, though they do vibrate.
    bool DoesDeviceSupportEffects() const override { return _effects == Effects::Predefined; }
    void PlayLight() override { vibrate(Vibrator::Effect::Tick); }
    void PlayMedium() override { vibrate(Vibrator::Effect::Click); }
    void PlayHeavy() override { vibrate(Vibrator::Effect::HeavyClick); }
    void Initialize() override;
    bool CanReadSystemHapticsSetting() const override { return true; }
    bool GetSystemHapticsSetting() const override { return feedBackSettingEnabled; }
    // Can be true while nothing vibrates, as below level 26.
    bool isHapticsInitialized() const { return isInitialized; }

private:
    enum class Effects { None, OneShot, Predefined };

    bool probeDevice();
    void vibrate(Vibrator::Effect effect) const;

    Effects _effects = Effects::None;
    // Stays false until the probe has read the setting, so false can also mean unread.
    bool feedBackSettingEnabled = false;
    bool isInitialized = false;
    // Once Initialize has run, exactly one of this and isInitialized is true.
    bool initFailed = false;
};

struct HapticsFactory {
    static IHaptics& instance();
};

} // namespace tidelark
