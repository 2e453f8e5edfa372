// Analytics of how well the game runs.
#pragma once

#include "platform/errors.h"

namespace tidelark::AnalyticsUtils {

inline void postAnalyticsFPSTracking() {
    notBuilt("frame rate analytics");
}

} // namespace tidelark::AnalyticsUtils
