/*
 * Unpacks each configuration message and delivers its set to the topic's subscriber.
 */
#include "connection/config/ostrel_topic.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(OstrelConfigUpdatedMessage, ApplicationMessage) {
    FIELD(ostrelConfigs);
}

static const TopicRegistration<OstrelTopic> registration;

bool OstrelTopic::handleApplicationMessage(const Ref<ApplicationMessage>& message) {
    const auto update = as<OstrelConfigUpdatedMessage>(message);
    // Another message type gives null, which stops here before it is dereferenced.
    return update && deliver({update->ostrelConfigs});
}

} // namespace tidelark
