// Counts frames and hitches for analytics, and samples the frame rate for the display manager's check.
#pragma once

#include "core/startup/scene_object_singleton.h"

namespace tidelark {

class FPSManager : public SceneObjectSingleton<FPSManager> {
public:
    static constexpr int HD_THRESHOLD_FRAME_RATE_COUNT_DEFAULT = 55;
    static constexpr int numberFrameRateSamples = 60;

    struct FPSData {
        float intervalMilliseconds = 0;
        float averageFrameTimeMilliseconds = 0;
        float averageFPS = 0;
        float longestFrameMilliseconds = 0;
        std::int64_t numHitches = 0;
        std::int64_t numHitchesShotMeter = 0;
        std::int64_t numFrames = 0;
        bool appWasPaused = false;

        static float hitchThresholdMilliseconds() { return hitchThresholdSeconds() * 1000; }
        std::string ToString() const;
    };

    /// Begins a new interval.
    void resetFPSCounters();
    FPSData getFPSData(bool resetWhenDone);
    /// While set, hitches also count as hitches of a cast.
    void setNumHitchesForCasting(bool track);

    /// True when the device is fast enough for HD.
    Task<bool> checkFrameRate();
    float averageMaxFrameTime() const { return 1 / float(hdThresholdFrameRateCount); }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onApplicationPause(bool paused) override;

private:
    /// Eight frames' worth.
    static float hitchThresholdSeconds();
    void sample(float frameSeconds);

    double lastIntervalStart = 0;
    double lastFrameTime = 0;
    std::int64_t frameCount = 0;
    float longestFrame = 0;
    std::int64_t numHitches = 0;
    std::int64_t numHitchesCasting = 0;
    bool trackNumHitchesCasting = false;
    bool appWasPaused = false;

    bool isSamplingFrameRate = false;
    int frameRateCheckDelay = 0;
    float avgFrameRateTime = 0;
    int avgFrameRateSamples = 0;
    int hdThresholdFrameRateCount = HD_THRESHOLD_FRAME_RATE_COUNT_DEFAULT;
};

} // namespace tidelark
