// Ready-made analytics calls for the game's features. None throws, and without an analytics service none posts.
// Frame rate and load times are in app/analytics/performance_analytics.h.
#pragma once

#include "analytics/analytics_service_api.h"

namespace tidelark {

struct CastContext;
struct CastResult;
struct Wallet;

namespace AnalyticsUtils {

inline constexpr int defaultAdjustSendHour = 24;

void sendAnalyticsCastResults(const CastResult& castResult, const Ref<CastContext>& castContext,
                              const std::string& locationId);
void sendAnalyticsCollectMissionEvent(const std::string& missionId);
void sendCurrencyFlowAnalytic(const Wallet& prevWallet, const Wallet& wallet);

void sendPurchaseFlowEvent(const std::string& stepName, const AnalyticsParameters& extra);
void sendPurchaseFlowInfo(const std::string& stepName, const std::string& message, std::optional<int> stage = {});
void sendPurchaseFlowError(const std::string& stepName, const std::string& message, std::optional<int> stage = {});

/// While the player is new: posts the event once, or on its `countToTrigger`-th occurrence. True when it did.
bool sendUniqueTimeBasedAnalyticsEventIfNecessary(const std::string& eventName, int hoursLimit, int countToTrigger);
bool isNewUserWithinFirstDuration(int hoursLimit);

void fillAnalyticsCommonData(AnalyticsParameters& parameters, const std::optional<std::string>& resultString);

} // namespace AnalyticsUtils
} // namespace tidelark
