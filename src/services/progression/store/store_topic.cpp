/*
 * Reads the message that carries the catalogue and hands its items to the topic's subscriber.
 */
#include "services/progression/store/store_topic.h"

#include "engine/describe/describe.h"
#include "services/player/store/store_item_defn.h"

namespace tidelark {

DESCRIBE(StoreItemsUpdatedMessage, ApplicationMessage) {
    FIELD(storeItems);
}

static const TopicRegistration<StoreTopic> registration;

bool StoreTopic::handleApplicationMessage(const Ref<ApplicationMessage>& message) {
    // For any other message type the cast gives null, and the result is false.
    const auto update = as<StoreItemsUpdatedMessage>(message);
    return update && deliver({update->storeItems});
}

} // namespace tidelark
