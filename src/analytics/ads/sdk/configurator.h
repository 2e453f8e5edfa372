// Sets the native ads SDK up. Without a Java side nothing reaches it, and SetupQAds answers false.
// Main thread only, but for the two getters.
#pragma once

#include "analytics/ads/sdk/ad_types.h"
#include "platform/phone/sdk/java_bridge.h"

namespace tidelark::TuAds {

/// Null when `entries` is empty.
JavaValue toJavaMap(const TextMap& entries);

namespace QAdsUtils {
std::string getMediationName(QAdsMediation mediation);
} // namespace QAdsUtils

namespace Configurator {

/// `onQadsInitialized` is called on the SDK's thread; it may be empty.
bool SetupQAds(QAdsMediation mediation, const std::string& appKey, const IDataProtection& policy,
               std::function<void()> onQadsInitialized = {}, const std::string& segmentName = {},
               const TextMap& segments = {});
bool IsQAdsInitialized();

void SetLoggingEnabled(bool enabled);
bool IsLoggingEnabled();
void SetEventReportingEnabled(bool enabled);
void SetUserId(const std::string& userId);
void SetQAdsSegment(const std::string& segmentName, const TextMap& segments);

std::string GetUserId();
std::string MediatorName();

} // namespace Configurator
} // namespace tidelark::TuAds
