// Turns a few of the game's events into the records of the studio's own analytics backend.
#pragma once

#include "analytics/hub/analytics_provider.h"
#include "platform/phone/sdk/brontel_sdk.h"

namespace tidelark {

/// Queues a record for each report.
class BrontelBusinessLayerDelegate : public IBrontelBusinessLayerDelegate {
public:
    // The overrides are the SDK's way in, through the delegate that Setup() receives. The other
    // reports are called from the provider's postGeneralEvent().
    void ReportInitEvent() override;
    void ReportClientInitEvent() override;
    void ReportAppTerminationEvent();
    void ReportTutorialFunnelEvent(const std::optional<std::string>& step);
    void ReportExternalIdUpdate(const std::string& type, const std::string& id);
    void ReportInviteFriendEvent(const std::optional<std::string>& channel);
};

class IBrontelAnalyticsProviderSetupData : public IAnalyticsProviderSetupData {
public:
    // Asked for during setup and again for each general event, then used without a null check, so
    // it must return a delegate each time.
    virtual std::shared_ptr<BrontelBusinessLayerDelegate> brontelBusinessLayerDelegate() const = 0;
    virtual bool brontelDisabled() const = 0;
    virtual BrontelSdk::EnvironmentProperties environmentProperties() const = 0;
};

// Has no handler of its own for spend events; it overrides just the one for general events.
class BrontelAnalyticsProvider final : public AnalyticsProvider {
public:
    explicit BrontelAnalyticsProvider(const Ref<IBrontelAnalyticsProviderSetupData>& setupData)
        : AnalyticsProvider(setupData), setupData(setupData) {}

    void initialize() override;
    void handleUserLogin(const Ref<IAnalyticsBelUser>& user) override;
    void cleanup() override;

private:
    void postGeneralEvent(GeneralAnalyticsEvent& event) override;

    Ref<IBrontelAnalyticsProviderSetupData> setupData;
    // Overwritten by initialize(), which must therefore run before handleUserLogin() and cleanup()
    // rely on it.
    bool isEnabled = true;
};

} // namespace tidelark
