// The game's analytics events.
#pragma once

#include "platform/errors.h"

namespace tidelark {

struct AnalyticsUtils {
    static void postAnalyticsFPSTracking() { notBuilt("frame rate analytics"); }
};

} // namespace tidelark
