/*
 * Routes each message of the topic to one of two subscribers: inbox lists go through the base
 * class's deliver, and manifest news goes to _manifestSubscriber.
 */
#include "services/progression/inbox/messaging_topic.h"

#include "engine/describe/describe.h"
#include "services/player/messages/message_item.h"

namespace tidelark {

DESCRIBE(MessagesUpdatedMessage, ApplicationMessage) {
    FIELDS(updatedMessages, orderedIds);
}
DESCRIBE(DLCManifestUpdatedMessage, ApplicationMessage) {}

static const TopicRegistration<MessagingTopic> registration;

void MessagingTopic::initManifestSubscription(Action<> subscriber) {
    if (!_manifestSubscriber) _manifestSubscriber = std::move(subscriber);
}

bool MessagingTopic::handleApplicationMessage(const Ref<ApplicationMessage>& message) {
    if (const auto update = as<MessagesUpdatedMessage>(message))
        return deliver({update->updatedMessages, update->orderedIds});
    // Manifest news that arrives before its subscriber is reported as unhandled, like a message of
    // another type, and is not kept for later.
    if (!is<DLCManifestUpdatedMessage>(message) || !_manifestSubscriber) return false;
    _manifestSubscriber();
    return true;
}

} // namespace tidelark
