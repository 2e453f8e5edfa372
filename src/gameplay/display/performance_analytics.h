// Analytics of how well the game runs.
#pragma once

#include "ui_framework/timing/timing_manager.h"

namespace tidelark::AnalyticsUtils {

/// The frames since the last call, unless the game was paused among them.
void postAnalyticsFPSTracking();
void sendAnalyticsForLoadTimes(const TimingManager::TimingResults& timingResults);

} // namespace tidelark::AnalyticsUtils
