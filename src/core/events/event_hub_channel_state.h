// The queue, publisher and subscribers of one event type. Only the hub uses it.
#pragma once

#include "core/events/event_hub.h"

#include <deque>
#include <mutex>

namespace tidelark {

class EventHubChannelState {
public:
    explicit EventHubChannelState(std::string eventName) : _eventName(std::move(eventName)) {}

    /// The one operation that is safe on any thread.
    void publishEvent(Ref<EventHubEvent> event, bool isolatesSubscribers);

    void addSubscriber(EventHub::Handler handler, EventHub::Filter filter);
    void updateFilter(const Owner& subscriber, EventHub::Filter filter);
    void resetSubscription(const Owner& subscriber);
    void removeSubscriber(const Owner& subscriber);
    void registerPublisher(const Owner& publisher, EventHub::Replay replay);
    void unregisterPublisher(const Owner& publisher);

    /// Whether there was anything to do.
    bool update();

private:
    // Held through a Ref, so a node outlives its removal from a list while a loop over a copy
    // still uses it.
    struct SubscriberNode {
        EventHub::Handler eventHandler;
        EventHub::Filter eventFilter;

        void deliver(const EventHubEvent& event) const;
    };
    // An empty `event` means that the queue had nothing left.
    struct QueuedEvent {
        Ref<EventHubEvent> event;
        bool isolatesSubscribers = false;
    };

    Ref<SubscriberNode> find(const Owner& subscriber) const;
    void makePending(const Ref<SubscriberNode>& node);
    void resetSubscriptions();
    // Runs when a subscriber or publisher is added, not in each update.
    void forgetTheDestroyed();
    QueuedEvent takeEvent();
    void dispatch(const QueuedEvent& queued) const;
    bool replayState();

    // For messages only.
    std::string _eventName;
    // Guards `pendingEvents` alone; the other members are used without it.
    std::mutex _queueMutex;
    std::deque<QueuedEvent> pendingEvents;
    // Can still name a destroyed owner until forgetTheDestroyed runs, so replayState asks `gone()`
    // as well.
    std::optional<Owner> publisher;
    EventHub::Replay _replay;
    // Waiting for a publisher or for its replay; queued events pass them by.
    std::vector<Ref<SubscriberNode>> pendingSubscribers;
    std::vector<Ref<SubscriberNode>> subscribers;
};

} // namespace tidelark
