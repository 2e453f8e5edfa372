// Sends every ordinary event, and the player's profile, to the product-analytics SDK.
#pragma once

#include "analytics/hub/analytics_provider.h"

namespace tidelark {

class IMixpanelAnalyticsProviderSetupData : public IAnalyticsProviderSetupData {
public:
    virtual std::string MixPanelToken() const = 0;
    virtual bool mixpanelDisabled() const = 0;
    virtual int mixpanelFlushIntervalSeconds() const = 0;
    // Called for each event that is tracked, after the id and time are added. It adds to the event
    // in place.
    virtual void addAttributionParametersToEvent(AnalyticsEvent& event) const = 0;
};

class MixPanelAnalyticsProvider final : public AnalyticsProvider {
public:
    /// Gives the install's attribution time to arrive, so that the first events carry it too.
    static constexpr int STARTUP_DELAY_SECONDS = 10;
    // Used when the configured interval is below 1.
    static constexpr int DEFAULT_FLUSH_INTERVAL_SECONDS = 60;

    explicit MixPanelAnalyticsProvider(const Ref<IMixpanelAnalyticsProviderSetupData>& setupData)
        : AnalyticsProvider(setupData), setupData(setupData) {}

    void initialize() override;
    void handleUserLogin(const Ref<IAnalyticsBelUser>& user) override;
    void flush() override;
    void cleanup() override;
    void sendUserProfile(const Ref<IAnalyticsBelUser>& user, const Ref<AnalyticsParameters>& details) override;

    // Updates the profile's purchase totals and sends no event. It checks only isEnabled, so the
    // start-up delay doesn't hold it back.
    void trackPeoplePropertiesForPurchases(float price) const;

private:
    void postGeneralEvent(GeneralAnalyticsEvent& event) override { track(event); }
    void postSpendEvent(SpendAnalyticsEvent& event) override { track(event); }
    bool updateUserProfile(const IAnalyticsBelUser& user, const AnalyticsParameters& details) override;
    void handlePeriodicPingEvent() override;
    void track(AnalyticsEvent& event) const;

    // The same object as the base class has, under the type that offers the Mixpanel settings.
    Ref<IMixpanelAnalyticsProviderSetupData> setupData;
    bool isEnabled = false;
    // When the running wait began. Empty before the first login and again once the delay has
    // passed.
    std::optional<Instant> startupTime;
    // Never goes back to false, so a second login on the same object isn't counted.
    bool hasIncrementedUserLogin = false;
};

} // namespace tidelark
