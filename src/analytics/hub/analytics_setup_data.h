// What the analytics hub and its providers need from the game.
#pragma once

#include "analytics/events/analytics_event.h"
#include "services/player/user_views.h"

namespace tidelark {

class AnalyticsProvider;

class IAnalyticsServiceSetupData : public Object {
public:
    virtual std::vector<Ref<AnalyticsProvider>> gameProviders() const = 0;
    virtual OrderedSet<std::string> gameEventsToFlush() const = 0;
    virtual bool shouldUpdateUserProfile(const AnalyticsEvent& event) const = 0;
    /// Empty before login.
    virtual Ref<IAnalyticsBelUser> getUser() const = 0;

    /// One-time events that older versions remembered on the device.
    virtual std::vector<std::string> playerPrefEventsToMoveToClientSettings() const = 0;
    virtual Ref<IAnalyticsServiceClientSettingData> clientSettings() const = 0;
    virtual void saveClientSettings() = 0;

    /// Adds the fields that every event carries.
    virtual void updateEventFromUserInfo(AnalyticsEvent& event) const = 0;
    /// For a game whose summary says more than its profile.
    virtual void updateEventFromUserSummaryInfo(UserUpdateEvent& /*event*/) const {}

    virtual void sendPurchaseFlowInfo(const std::string& stepName, const std::string& message,
                                      std::optional<int> stage) = 0;
    virtual void sendPurchaseFlowError(const std::string& stepName, const std::string& message,
                                       std::optional<int> stage) = 0;
    virtual void sendPurchaseFlowEvent(const std::string& stepName, const AnalyticsParameters& extra) = 0;
};

class IAnalyticsProviderSetupData : public Object {
public:
    virtual Ref<IAnalyticsBelUser> getUser() const = 0;
    virtual Handle<IAnalyticsServiceSetupData> serviceSetupData() const = 0;
};

} // namespace tidelark
