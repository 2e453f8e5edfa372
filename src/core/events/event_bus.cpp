/*
 * Keeps a flat list of subscriptions and calls those whose event type matches exactly. Delivery is
 * immediate, or posted to the main thread with the event kept alive by its Ref.
 */
#include "core/events/event_bus.h"

#include "engine/async/workers.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(EventBusRef, Component) {}

namespace Quillon {

SubscriptionToken EventBus::add(const std::type_info& type, Action<EventBase> action) {
    // Shared by all buses, so that a token kept across a soft restart matches nothing.
    static thread_local uint64_t lastToken = 0;
    // Each new subscription clears out those that can no longer be called, so the list does not go
    // on growing with dead ones.
    std::erase_if(_subscriptions, [](const Subscription& subscription) { return !subscription._action.callable(); });
    return _subscriptions.emplace_back(SubscriptionToken{++lastToken}, type, std::move(action)).token;
}

void EventBus::Unsubscribe(SubscriptionToken token) {
    std::erase_if(_subscriptions,
                  [&](const Subscription& subscription) { return subscription.token.Token == token.Token; });
}

void EventBus::Unsubscribe(const Owner& owner) {
    std::erase_if(_subscriptions,
                  [&](const Subscription& subscription) { return subscription._action.owner() == owner; });
}

void EventBus::deliver(std::type_index type, const EventBase& event) const {
    // Copied first, since an action may subscribe or unsubscribe and so change the list. One
    // removed midway is still in the copy.
    std::vector<Action<EventBase>> actions;
    for (const auto& subscription : _subscriptions)
        if (subscription.EventItemType == type) actions.push_back(subscription._action);
    // The newest subscription goes first.
    for (auto action = actions.rbegin(); action != actions.rend(); ++action) runGuarded([&] { (*action)(event); });
}

void EventBus::deliverLater(std::type_index type, Ref<EventBase> event, Action<> completed) {
    postToMainThread({noOwner, [type, event, completed] {
                          // The bus may be gone by the time this runs; the event is then dropped,
                          // but `completed` is still called.
                          if (EventBusRef::instanceValid()) eventBus().deliver(type, *event);
                          completed();
                      }});
}

} // namespace Quillon
} // namespace tidelark
