// For a publisher that keeps its own subscription objects. Notifications are queued, and run in the notifier's next
// update, so that no subscriber's code runs in the middle of the publisher's bookkeeping.
#pragma once

#include "core/startup/scene_object_singleton.h"

#include <algorithm>
#include <deque>

namespace tidelark {

class Subscription : public Object {};

template <class S>
struct Publisher {
    virtual ~Publisher() = default;
    virtual void registerSubscription(const Ref<S>& subscription) = 0;
    virtual void unregisterSubscription(const Ref<S>& subscription) = 0;
};

class SubscriptionNotifier : public SceneObjectSingleton<SubscriptionNotifier> {
public:
    // Takes no lock, so it belongs on the thread that runs onUpdate.
    void queueNotification(Action<> notification) { pendingNotificationActions.push_back(std::move(notification)); }
    void onUpdate() override;

private:
    std::deque<Action<>> pendingNotificationActions;
};

// The list itself changes at once, while notifications wait in the SubscriptionNotifier, which
// must exist by the time one is sent.
template <class S>
class SubscriptionList {
public:
    using SubscriptionPredicate = Action<Ref<S>>;

    void add(const Ref<S>& subscription) {
        if (std::ranges::count(*subscriptions, subscription) > 0)
            throw InvalidOperation("Attempted to reregister an existing subscription");
        subscriptions->push_back(subscription);
    }

    // Removing twice throws, so each remove must match one add.
    void remove(const Ref<S>& subscription) {
        if (std::erase(*subscriptions, subscription) == 0)
            throw InvalidOperation("Attempted to unregister a subscription which was not registered");
    }

    bool isEmpty() const { return subscriptions->empty(); }

    // Runs the filter now, inside the caller, unlike the notifications; an empty list gives false.
    template <class SubscriptionFilter>
    bool anySubscribersMatch(SubscriptionFilter filter) const {
        return std::ranges::any_of(*subscriptions, filter);
    }

    /// Those that are in the list when the notification runs.
    void notifySubscribers(SubscriptionPredicate predicate) const {
        // The lambda holds the shared vector and not `this`, so it can run after the list object
        // is gone. It copies the vector when it runs, since `predicate` may add or remove: a
        // subscription added by the first call is not visited in that run.
        SubscriptionNotifier::instance()->queueNotification({noOwner, [list = subscriptions, predicate] {
                                                                 for (const auto& subscription :
                                                                      std::vector<Ref<S>>(*list))
                                                                     predicate(subscription);
                                                             }});
    }

    // Holds the subscription itself and does not look in the list, so one removed before the next
    // update is still notified.
    void notifySubscriber(const Ref<S>& subscription, SubscriptionPredicate predicate) const {
        SubscriptionNotifier::instance()->queueNotification(
            {noOwner, [subscription, predicate] { predicate(subscription); }});
    }

private:
    Ref<std::vector<Ref<S>>> subscriptions = makeRef<std::vector<Ref<S>>>();
};

} // namespace tidelark
