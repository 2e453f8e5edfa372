/*
 * Finds the channel of an event type, making it when the type is first named, and passes the call
 * on to it, so that subscriber and publisher can come in either order. Publishing only fills a
 * channel's queue; onUpdate then drains the channels in passes until a pass finds nothing to do.
 */
#include "core/events/event_hub.h"

#include "core/events/event_hub_channel_state.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(EventHub, Component) {}

Ref<EventHubChannelState> EventHub::channel(const std::type_info& type) {
    for (const auto& [eventType, state] : channels)
        if (eventType == type) return state;
    return channels.emplace_back(type, makeRef<EventHubChannelState>(readableTypeName(type))).second;
}

void EventHub::addSubscriber(const std::type_info& type, Handler handler, Filter filter) {
    channel(type)->addSubscriber(std::move(handler), std::move(filter));
}

void EventHub::updateFilter(const std::type_info& type, const Owner& subscriber, Filter filter) {
    channel(type)->updateFilter(subscriber, std::move(filter));
}

void EventHub::resetSubscription(const std::type_info& type, const Owner& subscriber) {
    channel(type)->resetSubscription(subscriber);
}

void EventHub::removeSubscriber(const std::type_info& type, const Owner& subscriber) {
    channel(type)->removeSubscriber(subscriber);
}

void EventHub::unsubscribe(const Owner& subscriber) {
    for (const auto& [type, state] : channels) state->removeSubscriber(subscriber);
}

Handle<EventHubChannelState> EventHub::setPublisher(const std::type_info& type, const Owner& publisher, Replay replay) {
    const auto state = channel(type);
    state->registerPublisher(publisher, std::move(replay));
    return state;
}

void EventHub::clearPublisher(const std::type_info& type, const Owner& publisher) {
    channel(type)->unregisterPublisher(publisher);
}

// Handlers publish further events; a chain that never rests goes on in the next frame.
void EventHub::onUpdate() {
    constexpr int maxPasses = 5;
    bool didWork = true;
    // If a handler of the second channel publishes to the first, pass 2 delivers that event, pass
    // 3 finds nothing and the loop ends.
    for (int pass = 0; didWork && pass < maxPasses; ++pass) {
        didWork = false;
        // An index, since a handler may add a channel and so move the vector; a channel added
        // meanwhile waits for the next pass.
        for (size_t index = 0, count = channels.size(); index < count; ++index)
            didWork |= channels[index].second->update();
    }
}

} // namespace tidelark
