/*
 * Turns the frame counters and the boot timings into one analytics event each, and posts nothing
 * when the figures would mislead.
 */
#include "gameplay/display/performance_analytics.h"

#include "analytics/analytics_service_api.h"
#include "analytics/game/game_analytics_constants.h"
#include "gameplay/display/fps_manager.h"

namespace tidelark::AnalyticsUtils {

namespace Name = GameAnalyticsConstants::Event;
namespace Key = GameAnalyticsConstants::Parameter;

void postAnalyticsFPSTracking() {
    if (FPSManager::instanceInvalid()) return;
    // Reading also resets the counters, even when the sample is then dropped for a pause, so the
    // next call starts a fresh interval.
    const auto sample = FPSManager::instance()->getFPSData(true);
    if (sample.appWasPaused) return;
    postAnalytics(Name::FPS_DATA,
                  {{Key::FPS_AVG, roundedForAnalytics(sample.averageFPS)},
                   {Key::AVG_FRAMETIME_MS, roundedForAnalytics(sample.averageFrameTimeMilliseconds)},
                   {Key::MAX_FRAMETIME_MS, roundedForAnalytics(sample.longestFrameMilliseconds)},
                   {Key::NUM_HITCHES, sample.numHitches},
                   {Key::LOCATION, GameAnalyticsConstants::Value::PRE_CAST},
                   {Key::HITCH_THRESHOLD, roundedForAnalytics(FPSManager::FPSData::hitchThresholdMilliseconds())}});
}

void sendAnalyticsForLoadTimes(const TimingManager::TimingResults& timingResults) {
    if (timingResults.results.empty()) return;
    // The total is the time of the last step, so the results must be in the order in which they
    // ran.
    AnalyticsParameters parameters{{"DEVICE", timingResults.device},
                                   {"TOTAL_LOAD_TIME", std::to_string(timingResults.results.back().miliseconds)}};
    // A step that ran twice means a boot that was retried, whose times would mislead.
    for (const auto& step : timingResults.results)
        if (!parameters.try_emplace("STEP_" + step.what, step.split).second) return;
    postAnalytics(Name::LOAD_TIMES, parameters);
}

} // namespace tidelark::AnalyticsUtils
