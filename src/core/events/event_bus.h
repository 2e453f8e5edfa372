// Notices that reach their listeners inside the publishing call, latest subscription first, by exact type.
//
//     struct ForfeitEvent : Quillon::EventBase { bool byPlayer; };
//     _token = eventBus().Subscribe<ForfeitEvent>(this, &Duel::onForfeit);
//     eventBus().Publish(ForfeitEvent{.byPlayer = true});
//
// A subscription ends with its owner, so a token is needed only to end it sooner.
#pragma once

#include "core/startup/scene_object_singleton.h"

#include <typeindex>

namespace tidelark {
namespace Quillon {

struct EventBase {};

template <class P>
struct PayloadEvent : EventBase {
    P Payload;
};

struct SubscriptionToken {
    /// Zero for no subscription.
    uint64_t Token = 0;
    explicit operator bool() const { return Token != 0; }
};

class EventBus {
public:
    /// `action` takes a `const T&` or nothing.
    template <std::derived_from<EventBase> T, class O, class F>
    SubscriptionToken Subscribe(const O& owner, F action) {
        auto call = [bound = detail::bindTo(owner, std::move(action))](const EventBase& event) mutable {
            (void)detail::callWithOrWithout(bound, static_cast<const T&>(event));
        };
        return add(typeid(T), {owner, std::move(call)});
    }

    /// An empty or unknown token is ignored.
    void Unsubscribe(SubscriptionToken token);
    /// Ends every subscription of `owner`.
    void Unsubscribe(const Owner& owner);

    /// What a subscriber throws is reported, and the others still run.
    template <std::derived_from<EventBase> T>
    void Publish(const T& eventItem) const {
        deliver(typeid(T), eventItem);
    }

    /// Publishes at the start of the next frame. Safe on any thread.
    template <std::derived_from<EventBase> T>
    static void PublishAsync(T eventItem, Action<> completed = {}) {
        deliverLater(typeid(T), makeRef<T>(std::move(eventItem)), std::move(completed));
    }

private:
    struct Subscription {
        SubscriptionToken token;
        std::type_index EventItemType;
        Action<EventBase> _action;
    };

    SubscriptionToken add(const std::type_info& type, Action<EventBase> action);
    void deliver(std::type_index type, const EventBase& event) const;
    static void deliverLater(std::type_index type, Ref<EventBase> event, Action<> completed);

    std::vector<Subscription> _subscriptions;
};

} // namespace Quillon

using Quillon::SubscriptionToken;

class EventBusRef : public SceneObjectSingleton<EventBusRef> {
public:
    Quillon::EventBus eventBus;
};

/// Throws NullReference while there is none.
inline Quillon::EventBus& eventBus() {
    return EventBusRef::instance()->eventBus;
}

} // namespace tidelark
