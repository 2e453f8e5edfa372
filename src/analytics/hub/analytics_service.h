// The analytics hub: completes each event and hands it to every provider, and starts the providers after login.
#pragma once

#include "analytics/analytics_service_api.h"
#include "analytics/hub/analytics_provider.h"
#include "core/startup/service_locator.h"

namespace tidelark {

// A forward declaration is enough because handlePause() takes the event by reference.
struct ApplicationPauseEvent;

// Stands behind the two ways in: callers reach it as AnalyticsServiceApi, and the service locator
// ends it through IDestroy.
class AnalyticsService final : public AnalyticsServiceApi, public ServiceLocator::IDestroy {
public:
    explicit AnalyticsService(Ref<IAnalyticsServiceSetupData> setupData);

    void postAnalyticsEvent(const Ref<AnalyticsEvent>& event) override;
    void postUserProfileUpdate(const Ref<IAnalyticsBelUser>& user) override;
    void postUserSummaryUpdate(const Ref<IAnalyticsBelUser>& user) override;
    bool postOneTimeEventIfNecessary(const Ref<AnalyticsEvent>& event, std::optional<int> hoursLimit) override;
    void flush() override;
    void destroy() override;

private:
    // Hands out the service's own list by reference, so a caller sees later changes to it and must
    // not keep the reference or its iterators past the service or across a change to the list.
    const std::vector<Ref<AnalyticsProvider>>& allProviders() const override { return providers; }

    // This header only declares the template, so its definition has to be visible wherever it is
    // instantiated.
    template <class... Events>
    void relayFromBus();
    void handleLogin();
    void handleTick();
    void handlePause(const ApplicationPauseEvent& pause);
    void startProviders(const Ref<IAnalyticsBelUser>& user);
    void greet(const IAnalyticsBelUser& user);
    bool refreshesProfile(const AnalyticsEvent& event) const;
    // Takes the event by value, so filling it in does not touch the caller's copy.
    void sendProfile(UserUpdateEvent event);

    Ref<IAnalyticsServiceSetupData> setupData;
    std::vector<Ref<AnalyticsProvider>> providers;
    bool hasSentUserProfile = false;
    bool hasUserLoggedIn = false;
    bool readyForProcessing = false;
};

/// False without a user or a date of joining.
bool joinedWithin(const Ref<IAnalyticsBelUser>& user, int hours);

} // namespace tidelark
