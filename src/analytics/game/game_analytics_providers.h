// The game's six analytics providers, each with its settings.
#pragma once

#include "analytics/hub/analytics_provider.h"

namespace tidelark {

/// In the order in which they start and see each event. Those of vendors are off unless the game data turns them on.
std::vector<Ref<AnalyticsProvider>> createGameAnalyticsProviders(const Handle<IAnalyticsServiceSetupData>& service);

} // namespace tidelark
