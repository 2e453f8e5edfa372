// The topic "adventure". Each message carries every definition.
#pragma once

#include "connection/single_subscriber_topic.h"
#include "services/progression/adventures/adventure_service_api.h"

namespace tidelark {

struct AdventureTopicMessage : ApplicationMessage {};

// Its description names ApplicationMessage as the base, since AdventureTopicMessage has no fields
// of its own.
struct AdventureDataUpdatedMessage : AdventureTopicMessage {
    Ref<AdventureData> updatedAdventureData;
};

class AdventureTopic : public SingleSubscriberTopic<Ref<AdventureData>> {
public:
    explicit AdventureTopic(GameServerProxy& serverProxy) : SingleSubscriberTopic(serverProxy, "adventure") {}

    // False for a message that is not an AdventureDataUpdatedMessage; otherwise the result is
    // whatever `deliver` returns for its data.
    bool handleApplicationMessage(const Ref<ApplicationMessage>& message) override;
};

} // namespace tidelark
