// The base of a destination for analytics. It queues events until it is ready, then sends them once a second.
#pragma once

#include "analytics/hub/analytics_setup_data.h"

#include <deque>

namespace tidelark {

class AnalyticsProvider : public Object {
public:
    explicit AnalyticsProvider(Ref<IAnalyticsProviderSetupData> setupData);

    // The hub calls these two together, on the first tick after login. A provider overrides what its SDK needs.
    virtual void initialize() {}
    virtual void handleUserLogin(const Ref<IAnalyticsBelUser>& /*user*/) {}
    virtual void flush() {}
    /// Sends what it can; no more is taken after it.
    virtual void cleanup();

    void postEvent(const Ref<AnalyticsEvent>& event);
    /// The profile goes out with the next send. Every provider gets the same `details`.
    virtual void sendUserProfile(const Ref<IAnalyticsBelUser>& user, const Ref<AnalyticsParameters>& details);
    /// May be entered again by a provider that posts while it sends.
    void sendAllEvents();

    bool isReadyForEvents() const { return readyForEvents; }
    void setEventsToFlush(OrderedSet<std::string> names) { eventsToFlush = std::move(names); }

protected:
    // Each kind of event is dropped unless the provider has a use for it.
    virtual void postGeneralEvent(GeneralAnalyticsEvent& /*event*/) {}
    virtual void postAdEvent(AdAnalyticsEvent& /*event*/) {}
    virtual void postSpendEvent(SpendAnalyticsEvent& /*event*/) {}
    /// False keeps the profile for the next send.
    virtual bool updateUserProfile(const IAnalyticsBelUser& /*user*/, const AnalyticsParameters& /*details*/) {
        return true;
    }
    virtual void handlePeriodicPingEvent() { sendAllEvents(); }

    /// For a provider that will never be ready, so that its queue does not grow for the whole run.
    void refuseEvents();
    IAnalyticsServiceSetupData& serviceSetupData() const { return *_setupData->serviceSetupData(); }

    bool readyForEvents = false;

private:
    void send(AnalyticsEvent& event, const Ref<IAnalyticsBelUser>& user);

    Ref<IAnalyticsProviderSetupData> _setupData;
    std::deque<Ref<AnalyticsEvent>> eventBuffer;
    OrderedSet<std::string> eventsToFlush;
    Ref<IAnalyticsBelUser> lastUser;
    Ref<AnalyticsParameters> userProfileDetails;
    bool _refusesEvents = false;
};

using IMockAnalyticsProviderSetupData = IAnalyticsProviderSetupData;

/// Takes everything and sends nothing.
class MockAnalyticsProvider : public AnalyticsProvider {
public:
    explicit MockAnalyticsProvider(Ref<IMockAnalyticsProviderSetupData> setupData)
        : AnalyticsProvider(std::move(setupData)) {
        readyForEvents = true;
    }
};

} // namespace tidelark
