// The base of every event on the hub, and the end of a channel that its publisher holds.
#pragma once

#include "engine/async/promise.h"

#include <vector>

namespace tidelark {

class EventHubChannelState;

class EventHubEvent {
public:
    /// Resolved once every active subscriber has had the event. Copies of an event share it.
    const Promise<>& dispatchCompleted() const { return dispatchCompletedPromise; }
    void markDispatchCompleted() const { dispatchCompletedPromise.tryResolve(); }

    /// An event that hides this with `true` reaches every subscriber even when one throws; `dispatchCompleted` is
    /// then rejected with a NonFatalException. For other events the exception ends the hub's update.
    static constexpr bool isolatesSubscribers = false;

private:
    Promise<> dispatchCompletedPromise;
};

/// The events that describe a publisher's present state, replayed to each new subscriber.
template <class T>
using EventHubPublisher = Callback<std::vector<T>()>;

namespace detail {
void publishOn(const Handle<EventHubChannelState>& channel, Ref<EventHubEvent> event, bool isolatesSubscribers);
}

template <class T>
class EventHubChannel {
public:
    EventHubChannel() = default;
    explicit EventHubChannel(Handle<EventHubChannelState> state) : _state(std::move(state)) {}

    /// Queues the event for the hub's next update and gives its `dispatchCompleted`. Once the hub is gone, drops it.
    Task<> publishEvent(T event = {}) const {
        const Promise<> completed = event.dispatchCompleted();
        detail::publishOn(_state, makeRef<T>(std::move(event)), T::isolatesSubscribers);
        return completed;
    }

private:
    Handle<EventHubChannelState> _state;
};

} // namespace tidelark
