// The topic "store". Each message carries the whole catalogue.
#pragma once

#include "connection/single_subscriber_topic.h"

namespace tidelark {

struct StoreItemDefn;

struct StoreTopicMessage : ApplicationMessage {};

struct StoreItemsUpdatedMessage : StoreTopicMessage {
    // No list differs from an empty one: StoreService ignores a missing list, but adopts an empty
    // one and then has no items.
    std::optional<std::vector<Ref<StoreItemDefn>>> storeItems;
};

struct StoreTopicData {
    std::optional<std::vector<Ref<StoreItemDefn>>> storeItems;
};

class StoreTopic : public SingleSubscriberTopic<StoreTopicData> {
public:
    explicit StoreTopic(GameServerProxy& serverProxy) : SingleSubscriberTopic(serverProxy, "store") {}

    bool handleApplicationMessage(const Ref<ApplicationMessage>& message) override;
};

} // namespace tidelark
