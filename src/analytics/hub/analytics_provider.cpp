/*
 * Queues events and hands them to the provider's own post methods, by kind, once it is ready and a
 * player is known. Sending happens on each ping, or at once for spend events and names on the
 * flush list. A waiting profile goes ahead of the queue.
 */
#include "analytics/hub/analytics_provider.h"

#include "analytics/best_effort.h"
#include "analytics/events/event_names.h"
#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"

namespace tidelark {

AnalyticsProvider::AnalyticsProvider(Ref<IAnalyticsProviderSetupData> setupData) : _setupData(std::move(setupData)) {
    eventHub().subscribe<PeriodicPingEvent>(this, &AnalyticsProvider::handlePeriodicPingEvent);
}

void AnalyticsProvider::cleanup() {
    // Must come before refuseEvents(), which empties the queue.
    sendAllEvents();
    refuseEvents();
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
}

void AnalyticsProvider::refuseEvents() {
    readyForEvents = false;
    _refusesEvents = true;
    eventBuffer.clear();
}

void AnalyticsProvider::postEvent(const Ref<AnalyticsEvent>& event) {
    if (_refusesEvents) return;
    eventBuffer.push_back(event);
    if (!is<SpendAnalyticsEvent>(event) && !eventsToFlush.contains(event->eventName)) return;
    sendAllEvents();
    bestEffort([&] { flush(); });
}

void AnalyticsProvider::sendUserProfile(const Ref<IAnalyticsBelUser>& user, const Ref<AnalyticsParameters>& details) {
    lastUser = user;
    userProfileDetails = details;
}

void AnalyticsProvider::sendAllEvents() {
    if (!readyForEvents || eventBuffer.empty()) return;
    bestEffort([&] {
        const auto currentUser = _setupData->getUser();
        if (currentUser) lastUser = currentUser;
        const auto user = lastUser;
        if (!user) return;
        // After logout the last player is used for one final round: SHUTTING_DOWN joins the end of
        // the queue, everything is sent, and the provider stops being ready.
        if (!currentUser)
            eventBuffer.emplace_back(makeRef<GeneralAnalyticsEvent>(user, AnalyticsConstants::Event::SHUTTING_DOWN));

        if (userProfileDetails && updateUserProfile(*user, *userProfileDetails)) userProfileDetails = {};
        while (!eventBuffer.empty()) {
            const auto event = std::move(eventBuffer.front());
            // Removed before sending, so that a nested sendAllEvents() or a failed send does not
            // deliver the same event twice.
            eventBuffer.pop_front();
            bestEffort([&] { send(*event, user); });
        }
        if (!currentUser) readyForEvents = false;
    });
}

void AnalyticsProvider::send(AnalyticsEvent& event, const Ref<IAnalyticsBelUser>& user) {
    event.user = user;
    serviceSetupData().updateEventFromUserInfo(event);
    if (auto* general = dynamic_cast<GeneralAnalyticsEvent*>(&event)) postGeneralEvent(*general);
    else if (auto* ad = dynamic_cast<AdAnalyticsEvent*>(&event)) postAdEvent(*ad);
    else if (auto* spend = dynamic_cast<SpendAnalyticsEvent*>(&event)) postSpendEvent(*spend);
}

} // namespace tidelark
