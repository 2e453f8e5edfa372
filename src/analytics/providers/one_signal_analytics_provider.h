// Starts the push SDK and registers the player with it. It sends no events.
#pragma once

#include "analytics/hub/analytics_provider.h"

namespace tidelark {

struct TargetAdsConsentStateUpdatedEvent;

class IOneSignalAnalyticsProviderSetupData : public IAnalyticsProviderSetupData {
public:
    virtual std::string OneSignalAppId() const = 0;
};

class OneSignalAnalyticsProvider final : public AnalyticsProvider {
public:
    explicit OneSignalAnalyticsProvider(const Ref<IOneSignalAnalyticsProviderSetupData>& setupData);

    void initialize() override;
    void handleUserLogin(const Ref<IAnalyticsBelUser>& loggedIn) override { user = loggedIn; }

private:
    void registerUser(const TargetAdsConsentStateUpdatedEvent& consent);

    Ref<IOneSignalAnalyticsProviderSetupData> setupData;
    Ref<IAnalyticsBelUser> user;
};

} // namespace tidelark
