/*
 * Fills an event's parameters and renders events as text; the ad and spend events put their own
 * amounts in front of the base text.
 */
#include "analytics/events/analytics_event.h"

#include "core/time/time_util.h"
#include "engine/strings/format.h"

namespace tidelark {

// The time is that of creation, not of sending. The entries pass through addIfMissing, so null
// ones are dropped from the start.
AnalyticsEvent::AnalyticsEvent(Ref<IAnalyticsBelUser> user, std::string eventName, const AnalyticsParameters& entries)
    : eventTime(TimeUtil::now()), eventName(std::move(eventName)), user(std::move(user)) {
    addIfMissing(entries);
}

void AnalyticsEvent::addIfMissing(const std::string& key, const AnalyticsValue& value) {
    // The first value wins: with COUNT=3 present, adding COUNT=5 leaves 3.
    if (!value.isNull()) parameters.try_emplace(key, value);
}

void AnalyticsEvent::addIfMissing(const AnalyticsParameters& entries) {
    for (const auto& [key, value] : entries) addIfMissing(key, value);
}

std::string AnalyticsEvent::getSimpleString() const {
    return eventName + " @ " + TimeUtil::instantToSimpleISO8601Format(eventTime) + " --> " + getParameterString();
}

std::string AnalyticsEvent::ToString() const {
    return fmt::format("[{}]\n[{}][{}]", eventName, TimeUtil::instantToSimpleISO8601Format(eventTime),
                       getParameterString());
}

std::string AdAnalyticsEvent::ToString() const {
    return formatText("AD:[amount={0}][currency={1}]{2}", amount, currency, AnalyticsEvent::ToString());
}

std::string SpendAnalyticsEvent::ToString() const {
    return "SPEND:[value=" + invariantText(spendValue) + "]" + AnalyticsEvent::ToString();
}

} // namespace tidelark
