/*
 * Creates one vibration player per thread on first use, probes the device once, and sends each
 * strength through a single vibrate call. The probe settles which effects exist, and later calls
 * follow that choice without asking again.
 */
#include "core/device/haptics.h"

#include "engine/runtime/frame_system.h"
#include "platform/log.h"

namespace tidelark {
namespace {

constexpr int firstSdkWithOneShots = 26;
constexpr int firstSdkWithPredefinedEffects = 29;

thread_local std::unique_ptr<IHaptics> haptics;
const FrameSystem hapticsReset(FramePhase::Input, nullptr, [] { haptics.reset(); });

} // namespace

IHaptics& HapticsFactory::instance() {
    if (!haptics) {
        haptics = std::make_unique<HapticsAndroidImpl>();
        haptics->Initialize();
    }
    return *haptics;
}

void HapticsAndroidImpl::Initialize() {
    if (isInitialized || initFailed) return;
    try {
        isInitialized = probeDevice();
    } catch (const std::exception& error) {
        logDebug("No haptics: {}", error.what());
    }
    // Covers both a negative probe and one that threw, so neither is tried again.
    initFailed = !isInitialized;
}

bool HapticsAndroidImpl::probeDevice() {
    const auto& vibrator = phone<Vibrator>();
    const int level = vibrator.sdkLevel();
    // Without an activity this succeeds with the effects left at None, so the Play calls do
    // nothing.
    if (!vibrator.hasActivity()) return true;
    feedBackSettingEnabled = vibrator.isHapticFeedbackEnabled();
    if (!feedBackSettingEnabled || !vibrator.hasVibrator()) return false;
    // Level 25 keeps None, 28 gets OneShot and 30 gets Predefined.
    if (level >= firstSdkWithOneShots)
        _effects = level >= firstSdkWithPredefinedEffects ? Effects::Predefined : Effects::OneShot;
    return true;
}

void HapticsAndroidImpl::vibrate(Vibrator::Effect effect) const {
    if (_effects == Effects::None) return;
    try {
        // With OneShot the three strengths feel alike, as each becomes the same 50 millisecond
        // pulse.
        phone<Vibrator>().vibrate(_effects == Effects::Predefined ? effect : Vibrator::Effect::OneShot50Milliseconds);
    } catch (const std::exception& error) {
        logDebug("Could not vibrate: {}", error.what());
    }
}

} // namespace tidelark
