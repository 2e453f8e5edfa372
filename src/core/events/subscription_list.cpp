/*
 * Runs the queued notifications, oldest first, until none is left.
 */
#include "core/events/subscription_list.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(SubscriptionNotifier, Component) {}

void SubscriptionNotifier::onUpdate() {
    while (!pendingNotificationActions.empty()) {
        // Leaves the queue before it runs, so one that throws is not repeated.
        const auto oldest = std::move(pendingNotificationActions.front());
        pendingNotificationActions.pop_front();
        oldest();
    }
}

} // namespace tidelark
