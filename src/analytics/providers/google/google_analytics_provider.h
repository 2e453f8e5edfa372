// Forwards events and the player's profile to Firebase Analytics, cut down to what it accepts.
#pragma once

#include "analytics/hub/analytics_provider.h"
#include "platform/phone/sdk_dependencies.h"

namespace tidelark {

class IGoogleAnalyticsProviderSetupData : public IAnalyticsProviderSetupData {
public:
    // True makes initialize() stop early, with collection off and events refused.
    virtual bool googleAnalyticsDisabled() const = 0;
};

class GoogleAnalyticsProvider final : public AnalyticsProvider {
public:
    explicit GoogleAnalyticsProvider(const Ref<IGoogleAnalyticsProviderSetupData>& setupData);

    void initialize() override;
    void handleUserLogin(const Ref<IAnalyticsBelUser>& user) override;

    void setGoogleAnalyticsEnabled(bool enabled);
    bool isGoogleAnalyticsEnabled() const { return isEnabled; }

private:
    void postGeneralEvent(GeneralAnalyticsEvent& event) override;
    void postAdEvent(AdAnalyticsEvent& event) override;
    void postSpendEvent(SpendAnalyticsEvent& event) override;
    bool updateUserProfile(const IAnalyticsBelUser& user, const AnalyticsParameters& details) override;
    void handleDependencyCheck(DependencyStatus status);

    // The same object that the base class is given, kept here under its own type so that
    // googleAnalyticsDisabled() can be called on it.
    Ref<IGoogleAnalyticsProviderSetupData> setupData;
    // Follows the last call of setGoogleAnalyticsEnabled(). While it is false, events are dropped,
    // or reported as failed in the case of a spend event, and profile updates return false.
    bool isEnabled = false;
};

} // namespace tidelark
