// Where the game posts what the player does. No call here throws.
#pragma once

#include "analytics/events/analytics_event.h"

namespace tidelark {

class AnalyticsProvider;

class AnalyticsServiceApi : public Object {
public:
    void postGeneralEventWithDefaultUser(const std::string& eventName, const AnalyticsParameters& parameters = {});
    void postGeneralEventWithDefaultUser(const std::string& eventName, const std::string& key1, AnalyticsValue value1);
    void postSpendEventWithDefaultUser(float value, const AnalyticsParameters& parameters);
    void postAdEventWithDefaultUser(const std::string& eventName, double amount, const std::string& currency);
    /// An event without a user gets the current one.
    virtual void postAnalyticsEvent(const Ref<AnalyticsEvent>& event) = 0;

    virtual void postUserProfileUpdate(const Ref<IAnalyticsBelUser>& user) = 0;
    virtual void postUserSummaryUpdate(const Ref<IAnalyticsBelUser>& user) = 0;

    void sendAnalyticsViewStoreItem(const std::string& itemName, const std::string& itemType);
    void sendPurchaseFlowInfo(const std::string& stepName, const std::string& message, std::optional<int> stage = {});
    void sendPurchaseFlowError(const std::string& stepName, const std::string& message, std::optional<int> stage = {});
    void sendPurchaseFlowEvent(const std::string& stepName, const AnalyticsParameters& extra);

    /// Once for each player, and with `hoursLimit` only that soon after they joined. True when it was posted.
    virtual bool postOneTimeEventIfNecessary(const Ref<AnalyticsEvent>& event, std::optional<int> hoursLimit = {}) = 0;
    virtual void flush() = 0;

    /// Empty when there is none of that class.
    template <class T>
    Ref<T> getProvider() const {
        for (const auto& provider : allProviders())
            if (auto found = as<T>(provider)) return found;
        return {};
    }

private:
    virtual const std::vector<Ref<AnalyticsProvider>>& allProviders() const = 0;
};

/// Posts an event, unless this run has no analytics service (yet).
void postAnalytics(const std::string& eventName, const AnalyticsParameters& parameters = {});

} // namespace tidelark
