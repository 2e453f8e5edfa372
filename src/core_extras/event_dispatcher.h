// Keyed publish and subscribe that is safe on any thread, for code that SDKs call. The game itself uses core/events.
#pragma once

#include "engine/object/containers.h"
#include "platform/log.h"

#include <any>
#include <functional>
#include <memory>
#include <mutex>

namespace tidelark::Tarsel {

/// A subscriber hears either every event or chosen ones, never both. Callbacks run on the thread that publishes,
/// outside the lock, so they may subscribe, unsubscribe and publish; such changes count from the next publish.
template <class E, class... Args>
class BaseEventDispatcher {
public:
    using Callback = std::function<void(const E&, const Args&...)>;
    /// Any address that is the subscriber's own.
    using Subscriber = const void*;

    /// To every event, in place of chosen ones. A second call keeps the first callback.
    void AddSubscriber(Callback callback, Subscriber subscriber) {
        const std::scoped_lock lock(_mutex);
        removeFromEvents(subscriber);
        globalSubscribers.try_emplace(subscriber, std::make_shared<Callback>(std::move(callback)));
    }

    /// A second call replaces the callback.
    void AddSubscriber(const E& evt, Callback callback, Subscriber subscriber) {
        const std::scoped_lock lock(_mutex);
        if (globalSubscribers.contains(subscriber))
            return logInfo(
                "Unable to subscribe a subscriber for a specific event because it is subscribing all events!");
        eventsToSubscribers[evt][subscriber] = std::make_shared<Callback>(std::move(callback));
    }

    void RemoveSubscriber(Subscriber subscriber) {
        const std::scoped_lock lock(_mutex);
        globalSubscribers.erase(subscriber);
        removeFromEvents(subscriber);
    }

    void RemoveSubscriber(const E& evt, Subscriber subscriber) {
        const std::scoped_lock lock(_mutex);
        if (globalSubscribers.contains(subscriber))
            return logWarning(
                "Unable to unsubscribe a subscriber from a specific event because it is subscribing all events!");
        if (auto* subscribers = findValue(eventsToSubscribers, evt)) subscribers->erase(subscriber);
    }

    void RemoveAllSubscribers() {
        const std::scoped_lock lock(_mutex);
        eventsToSubscribers.clear();
        globalSubscribers.clear();
    }

    /// To the event's own subscribers, then to those of every event. What a callback throws is logged.
    void Publish(const E& evt, const Args&... args) {
        Callbacks due = collect(evt);
        for (const auto& callback : due) {
            try {
                (*callback)(evt, args...);
            } catch (const std::exception& failure) {
                logError("{}", failure.what());
            }
        }
        due.clear();
        const std::scoped_lock lock(_mutex);
        publishAuxCallbacks = std::move(due);
    }

private:
    using Subscribers = OrderedMap<Subscriber, std::shared_ptr<Callback>>;
    using Callbacks = std::vector<std::shared_ptr<Callback>>;

    Callbacks collect(const E& evt) {
        const std::scoped_lock lock(_mutex);
        Callbacks due = std::exchange(publishAuxCallbacks, {});
        if (const auto* subscribers = findValue(eventsToSubscribers, evt))
            for (const auto& [subscriber, callback] : *subscribers) due.push_back(callback);
        for (const auto& [subscriber, callback] : globalSubscribers) due.push_back(callback);
        return due;
    }

    void removeFromEvents(Subscriber subscriber) {
        for (auto& [evt, subscribers] : eventsToSubscribers) subscribers.erase(subscriber);
    }

    std::mutex _mutex;
    Subscribers globalSubscribers;
    std::unordered_map<E, Subscribers> eventsToSubscribers;
    /// Kept between publishes, so that they allocate nothing.
    Callbacks publishAuxCallbacks;
};

template <class E>
class MultipleParametersEventDispatcher : public BaseEventDispatcher<E, std::vector<std::any>> {
public:
    using BaseEventDispatcher<E, std::vector<std::any>>::Publish;
    void Publish(const E& evt) { Publish(evt, arrayWithNull); }

private:
    static inline const std::vector<std::any> arrayWithNull{std::any()};
};

/// With argument types, callbacks take exactly those; without, a list of anything.
template <class E = std::string, class... Args>
class EventDispatcher : public std::conditional_t<sizeof...(Args) == 0, MultipleParametersEventDispatcher<E>,
                                                  BaseEventDispatcher<E, Args...>> {
public:
    static EventDispatcher& GlobalInstance() {
        // Process-wide: vendor SDKs publish on it from threads of their own.
        static EventDispatcher instance;
        return instance;
    }
};

} // namespace tidelark::Tarsel
