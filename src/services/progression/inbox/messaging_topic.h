// The topic "messaging": the inbox, and word of a new manifest of downloadable content.
#pragma once

#include "connection/single_subscriber_topic.h"
#include "engine/object/containers.h"

namespace tidelark {

struct MessageItem;

struct MessagingData {
    /// Only those that have changed.
    OrderedMap<std::string, Ref<MessageItem>> updatedMessages;
    /// The whole inbox, in display order.
    std::optional<std::vector<std::string>> orderedIds;
};

struct MessagingTopicMessage : ApplicationMessage {};

struct MessagesUpdatedMessage : MessagingTopicMessage {
    OrderedMap<std::string, Ref<MessageItem>> updatedMessages;
    std::optional<std::vector<std::string>> orderedIds;
};

struct DLCManifestUpdatedMessage : MessagingTopicMessage {};

class MessagingTopic : public SingleSubscriberTopic<MessagingData> {
public:
    explicit MessagingTopic(GameServerProxy& serverProxy) : SingleSubscriberTopic(serverProxy, "messaging") {}

    /// The first subscriber stays.
    void initManifestSubscription(Action<> subscriber);
    bool handleApplicationMessage(const Ref<ApplicationMessage>& message) override;

private:
    Action<> _manifestSubscriber;
};

} // namespace tidelark
