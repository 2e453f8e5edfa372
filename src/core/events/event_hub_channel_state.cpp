/*
 * Moves events from a locked queue to the subscribers of one type. A subscriber waits in the
 * pending list until there is a publisher; replayState then makes it active and hands it the
 * publisher's state, and from there on dispatch gives it the queued events. A new filter, a reset
 * or the loss of the publisher sends it back to waiting. A node is in at most one of the two
 * lists, and the mutex covers the queue alone.
 */
#include "core/events/event_hub_channel_state.h"

#include "engine/object/containers.h"
#include "platform/log.h"

namespace tidelark {

// A handle that never had a channel throws, while one whose channel is gone drops the event
// silently.
void detail::publishOn(const Handle<EventHubChannelState>& channel, Ref<EventHubEvent> event,
                       bool isolatesSubscribers) {
    if (!channel.lifetime()) throw InvalidOperation("The channel has not been registered with the hub");
    if (channel) channel->publishEvent(std::move(event), isolatesSubscribers);
}

void EventHubChannelState::SubscriberNode::deliver(const EventHubEvent& event) const {
    if (!eventFilter || eventFilter(event)) eventHandler(event);
}

void EventHubChannelState::publishEvent(Ref<EventHubEvent> event, bool isolatesSubscribers) {
    const std::scoped_lock lock(_queueMutex);
    pendingEvents.push_back({std::move(event), isolatesSubscribers});
}

Ref<EventHubChannelState::SubscriberNode> EventHubChannelState::find(const Owner& subscriber) const {
    const auto isTheirs = [&](const auto& node) { return node->eventHandler.owner() == subscriber; };
    const auto active = firstOrDefault(subscribers, isTheirs);
    return active ? active : firstOrDefault(pendingSubscribers, isTheirs);
}

void EventHubChannelState::addSubscriber(EventHub::Handler handler, EventHub::Filter filter) {
    const RefBase subscriber = handler.owner().retain();
    if (!subscriber || !handler.callable())
        throw InvalidArgument(fmt::format("Attempted to register null subscriber for EventType={}", _eventName));
    if (find(handler.owner())) {
        const Object* object = subscriber.lifetime()->object;
        throw InvalidOperation(
            fmt::format("Attempted to register duplicate subscription: Subscriber={} for EventType={}",
                        object ? object->className() : "?", _eventName));
    }
    forgetTheDestroyed();
    pendingSubscribers.push_back(makeRef<SubscriberNode>(std::move(handler), std::move(filter)));
}

// A node that is already pending is left alone, so it cannot be listed twice.
void EventHubChannelState::makePending(const Ref<SubscriberNode>& node) {
    if (std::erase(subscribers, node) > 0) pendingSubscribers.push_back(node);
}

void EventHubChannelState::updateFilter(const Owner& subscriber, EventHub::Filter filter) {
    const auto node = find(subscriber);
    if (!node) throw InvalidOperation("Attempted to update filter for unknown subscriber");
    node->eventFilter = std::move(filter);
    makePending(node);
}

void EventHubChannelState::resetSubscription(const Owner& subscriber) {
    const auto node = find(subscriber);
    if (!node) throw InvalidOperation("Attempted to reset subscription for unknown subscriber");
    makePending(node);
}

// For an unknown subscriber find gives an empty Ref, which matches no node, so nothing happens.
void EventHubChannelState::removeSubscriber(const Owner& subscriber) {
    const auto node = find(subscriber);
    std::erase(subscribers, node);
    std::erase(pendingSubscribers, node);
}

void EventHubChannelState::registerPublisher(const Owner& newPublisher, EventHub::Replay replay) {
    // Clears out a destroyed publisher first, which would otherwise still count and make the next
    // line throw.
    forgetTheDestroyed();
    if (publisher) throw InvalidOperation("Attempted to register multiple publishers");
    publisher = newPublisher;
    _replay = std::move(replay);
}

void EventHubChannelState::unregisterPublisher(const Owner& oldPublisher) {
    if (publisher != oldPublisher) throw InvalidOperation("Attempted to unregister inactive publisher");
    resetSubscriptions();
}

// Everyone waits again, for the state of the next publisher.
void EventHubChannelState::resetSubscriptions() {
    publisher.reset();
    _replay = {};
    pendingSubscribers.insert(pendingSubscribers.end(), subscribers.begin(), subscribers.end());
    subscribers.clear();
}

void EventHubChannelState::forgetTheDestroyed() {
    if (publisher && publisher->gone()) resetSubscriptions();
    for (auto* list : {&subscribers, &pendingSubscribers})
        std::erase_if(*list, [](const auto& node) { return !node->eventHandler.callable(); });
}

EventHubChannelState::QueuedEvent EventHubChannelState::takeEvent() {
    // Locked for the removal only: a handler may publish to this channel, which takes the same
    // mutex.
    const std::scoped_lock lock(_queueMutex);
    if (pendingEvents.empty()) return {};
    auto oldest = std::move(pendingEvents.front());
    pendingEvents.pop_front();
    return oldest;
}

void EventHubChannelState::dispatch(const QueuedEvent& queued) const {
    Error failure;
    // Handlers may change the list, so the loop runs over a copy; a change counts from the next
    // event.
    for (const auto& node : std::vector(subscribers)) {
        try {
            node->deliver(*queued.event);
        } catch (...) {
            // The event has already left the queue, so the subscribers after this one miss it.
            if (!queued.isolatesSubscribers) throw;
            // With two failures both are logged, and the promise carries the later one.
            failure = Error::current();
            logError("A subscriber of {} failed: {}", _eventName, failure.toString());
        }
    }
    if (failure)
        queued.event->dispatchCompleted().tryReject(NonFatalException("Failed to deliver " + _eventName, failure));
    else queued.event->markDispatchCompleted();
}

bool EventHubChannelState::replayState() {
    if (pendingSubscribers.empty() || !publisher || publisher->gone()) return false;
    const auto events = _replay();
    for (const auto& node : std::vector(pendingSubscribers)) {
        // Activated first, so that one whose handler throws is not replayed to in every frame.
        if (!publisher || std::erase(pendingSubscribers, node) == 0) continue;
        subscribers.push_back(node);
        // A handler may unsubscribe or reset its own node midway; the rest of the replay is then
        // withheld.
        for (const auto& event : events)
            if (contains(subscribers, node)) node->deliver(*event);
    }
    // True even when there was no state to send, which lets the hub make another pass.
    return true;
}

bool EventHubChannelState::update() {
    bool dispatched = false;
    // Events come before the replay: with one event queued and one subscriber waiting, the event
    // goes to the active ones only, and the newcomer gets the state generated after it.
    for (auto queued = takeEvent(); queued.event; queued = takeEvent()) {
        dispatch(queued);
        dispatched = true;
    }
    return replayState() || dispatched;
}

} // namespace tidelark
