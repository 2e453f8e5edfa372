// Copies the events that support staff need, and the player's profile, into the game server's log.
#pragma once

#include "analytics/hub/analytics_provider.h"
#include "engine/async/promise.h"

namespace tidelark {

class IServerLogAnalyticsProviderSetupData : public IAnalyticsProviderSetupData {
public:
    virtual Task<> serverLog(const std::string& message) = 0;
};

class ServerLogAnalyticsProvider final : public AnalyticsProvider {
public:
    explicit ServerLogAnalyticsProvider(const Ref<IServerLogAnalyticsProviderSetupData>& setupData);

private:
    void postGeneralEvent(GeneralAnalyticsEvent& event) override;
    void postSpendEvent(SpendAnalyticsEvent& event) override;
    bool updateUserProfile(const IAnalyticsBelUser& user, const AnalyticsParameters& details) override;
    void log(const std::string& message);

    Ref<IServerLogAnalyticsProviderSetupData> setupData;
};

} // namespace tidelark
