/*
 * Measures each frame in unscaled real time and feeds two separate users of that figure. The
 * running counters cover an interval that begins at a reset and is read out as FPSData. The
 * frame-rate check keeps its own sum and sample count, which a reset leaves alone. Signals from
 * the fishing game open and close the span in which hitches also count for a cast.
 */
#include "gameplay/display/fps_manager.h"

#include "connection/config/ostrel_config.h"
#include "core/events/event_hub.h"
#include "core/tasks/auto_promise_timer.h"
#include "engine/describe/describe.h"
#include "engine/runtime/frame_time.h"
#include "gameplay/fishing_game_manager.h"

namespace tidelark {

DESCRIBE(FPSManager, Component) {}

std::string FPSManager::FPSData::ToString() const {
    return fmt::format("FPSData: interval={:.0f}s avgFrameTime={:.1f}ms averageFPS={:.1f} longestFrame={:.1f}ms "
                       "numHitches={} numHitchesShotMeter={} hitchThreshold={:.0f}ms",
                       intervalMilliseconds / 1000, averageFrameTimeMilliseconds, averageFPS, longestFrameMilliseconds,
                       numHitches, numHitchesShotMeter, hitchThresholdMilliseconds());
}

float FPSManager::hitchThresholdSeconds() {
    // At a target of 60 frames a second this is 8 / 60, about 0.133 s.
    return 8 / float(Time::targetFrameRate);
}

void FPSManager::onCreate() {
    SceneObjectSingleton::onCreate();
    resetFPSCounters();
}

void FPSManager::onStart() {
    if (const auto fishing = FishingGameManager::instance()) {
        fishing->OnCastButtonPressed.connect(this, [this] { setNumHitchesForCasting(true); });
        fishing->OnFishGotAway.connect(this, [this] { setNumHitchesForCasting(false); });
        fishing->OnFishOutOfWater.connect(this, [this] { setNumHitchesForCasting(false); });
    }
    eventHub().subscribe<OstrelUpdatedEvent>(this, [this](const OstrelUpdatedEvent& event) {
        // Three cases: a setting that is absent restores the default, one that is present but null
        // keeps the current threshold, and any other replaces it.
        const auto* setting = findValue(event.unfilteredConfigs, "hdThresholdFrameRateCount");
        if (!setting) hdThresholdFrameRateCount = HD_THRESHOLD_FRAME_RATE_COUNT_DEFAULT;
        else if (*setting) hdThresholdFrameRateCount = (*setting)->intVal;
    });
}

void FPSManager::resetFPSCounters() {
    frameCount = numHitches = numHitchesCasting = 0;
    longestFrame = 0;
    // Both clocks restart together, so the next frame is measured from the reset and not from the
    // frame before it.
    lastIntervalStart = lastFrameTime = Time::preciseUnscaledTime();
}

void FPSManager::setNumHitchesForCasting(bool track) {
    trackNumHitchesCasting = track;
    // Cleared at the start of a cast and not at its end, so the count can still be read
    // afterwards.
    if (track) numHitchesCasting = 0;
}

void FPSManager::onUpdate() {
    const double now = Time::preciseUnscaledTime();
    const auto frame = float(now - std::exchange(lastFrameTime, now));
    ++frameCount;
    longestFrame = std::max(longestFrame, frame);
    if (frame > hitchThresholdSeconds()) {
        ++numHitches;
        if (trackNumHitchesCasting) ++numHitchesCasting;
    }
    if (isSamplingFrameRate) sample(frame);
}

void FPSManager::sample(float frameSeconds) {
    // With a delay of 5 the first five frames are dropped and the sixth is the first sample. The
    // 60th sample clears the flag, 65 frames after the start.
    if (frameRateCheckDelay-- > 0) return;
    avgFrameRateTime += frameSeconds;
    isSamplingFrameRate = ++avgFrameRateSamples < numberFrameRateSamples;
}

Task<bool> FPSManager::checkFrameRate() {
    avgFrameRateTime = 0;
    avgFrameRateSamples = 0;
    // The frames just after a change of mode are not typical.
    frameRateCheckDelay = 5;
    isSamplingFrameRate = true;
    // Despite its name, avgFrameRateTime is the sum of the sampled frames. At a threshold of 55
    // the limit is 60 / 55, about 1.09 s: 60 samples in 1.0 s pass, in 1.2 s they fail.
    return AutoPromiseTimer::instance()
        ->WaitUntil(this, [this] { return !isSamplingFrameRate && avgFrameRateTime != 0; })
        .then(this, [this] { return avgFrameRateTime < numberFrameRateSamples * averageMaxFrameTime(); });
}

void FPSManager::onApplicationPause(bool paused) {
    if (paused) {
        // The mark outlasts the pause by three seconds, so readings taken just after the return
        // still carry it.
        appWasPaused = true;
        return;
    }
    AutoPromiseTimer::instance()
        ->WaitFor(3)
        .then(this,
              [this] {
                  appWasPaused = false;
                  resetFPSCounters();
              })
        .done();
}

FPSManager::FPSData FPSManager::getFPSData(bool resetWhenDone) {
    const auto interval = float(Time::preciseUnscaledTime() - lastIntervalStart) * 1000;
    // 120 frames in 2000 ms give 16.7 ms and 60 frames a second. Without frames both averages are
    // 0.
    const float average = frameCount > 0 ? interval / float(frameCount) : 0;
    const FPSData data{.intervalMilliseconds = interval,
                       .averageFrameTimeMilliseconds = average,
                       .averageFPS = average > 0 ? 1000 / average : 0,
                       .longestFrameMilliseconds = longestFrame * 1000,
                       .numHitches = numHitches,
                       .numHitchesShotMeter = numHitchesCasting,
                       .numFrames = frameCount,
                       .appWasPaused = appWasPaused};
    if (resetWhenDone) resetFPSCounters();
    return data;
}

} // namespace tidelark
