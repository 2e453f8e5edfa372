// Typed channels for changes of state, delivered once a frame. Each type has one publisher. A new subscriber gets a
// replay of the publisher's state before any event, and nothing until there is a publisher.
//
//     struct WalletEvent : EventHubEvent { Ref<Wallet> wallet; };
//     _walletChannel = eventHub().registerPublisher<WalletEvent>(this, &UserService::generateInitialStateEvents);
//     _walletChannel.publishEvent({.wallet = wallet});
//     eventHub().subscribe<WalletEvent>(this, &Header::showWallet);
//
// A subscriber or publisher that is destroyed leaves by itself.
#pragma once

#include "core/events/event_hub_event.h"
#include "core/startup/scene_object_singleton.h"

#include <typeindex>

namespace tidelark {

template <class T>
using EventHubEventHandler = Action<T>;
template <class T>
using EventHubEventFilter = Callback<bool(T)>;

class EventHub : public SceneObjectSingleton<EventHub> {
public:
    using Handler = Action<EventHubEvent>;
    using Filter = Callback<bool(EventHubEvent)>;
    using Replay = Callback<std::vector<Ref<EventHubEvent>>()>;

    /// `handler` takes a `const T&` or nothing. A second subscription of one object to one type throws.
    template <class T, class O, class F>
    void subscribe(const O& subscriber, F handler, EventHubEventFilter<T> filter = {}) {
        auto call = [bound = detail::bindTo(subscriber, std::move(handler))](const EventHubEvent& event) mutable {
            (void)detail::callWithOrWithout(bound, static_cast<const T&>(event));
        };
        addSubscriber(typeid(T), {subscriber, std::move(call)}, untyped(std::move(filter)));
    }

    /// These two bring the state replay once more.
    template <class T>
    void updateFilter(const Owner& subscriber, EventHubEventFilter<T> filter) {
        updateFilter(typeid(T), subscriber, untyped(std::move(filter)));
    }
    template <class T>
    void resetSubscription(const Owner& subscriber) {
        resetSubscription(typeid(T), subscriber);
    }

    template <class T>
    void unsubscribe(const Owner& subscriber) {
        removeSubscriber(typeid(T), subscriber);
    }
    /// From every channel.
    void unsubscribe(const Owner& subscriber);

    /// For a publisher with no state to replay.
    template <class T>
    EventHubChannel<T> registerPublisher(const Owner& publisher) {
        return EventHubChannel<T>(setPublisher(typeid(T), publisher, {}));
    }

    /// `generateInitialStateEvents` returns a std::vector<T>.
    template <class T, class O, class F>
    EventHubChannel<T> registerPublisher(const O& publisher, F generateInitialStateEvents) {
        const auto replay = [generate = EventHubPublisher<T>(publisher, std::move(generateInitialStateEvents))] {
            std::vector<Ref<EventHubEvent>> events;
            for (auto& event : generate()) events.emplace_back(makeRef<T>(std::move(event)));
            return events;
        };
        return EventHubChannel<T>(setPublisher(typeid(T), publisher, {publisher, replay}));
    }

    template <class T>
    void unregisterPublisher(const Owner& publisher) {
        clearPublisher(typeid(T), publisher);
    }

    void onUpdate() override;

private:
    template <class T>
    static Filter untyped(EventHubEventFilter<T> filter) {
        if (!filter) return {};
        return {noOwner, [filter](const EventHubEvent& event) { return filter(static_cast<const T&>(event)); }};
    }

    Ref<EventHubChannelState> channel(const std::type_info& type);
    void addSubscriber(const std::type_info& type, Handler handler, Filter filter);
    void updateFilter(const std::type_info& type, const Owner& subscriber, Filter filter);
    void resetSubscription(const std::type_info& type, const Owner& subscriber);
    void removeSubscriber(const std::type_info& type, const Owner& subscriber);
    Handle<EventHubChannelState> setPublisher(const std::type_info& type, const Owner& publisher, Replay replay);
    void clearPublisher(const std::type_info& type, const Owner& publisher);

    std::vector<std::pair<std::type_index, Ref<EventHubChannelState>>> channels;
};

/// Throws NullReference while there is none.
inline EventHub& eventHub() {
    return *EventHub::instance();
}

} // namespace tidelark
