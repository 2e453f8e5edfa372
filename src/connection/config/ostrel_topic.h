// The topic "ostrel". Each message carries the whole live configuration, not a change.
#pragma once

#include "connection/config/ostrel_config.h"
#include "connection/single_subscriber_topic.h"

namespace tidelark {

struct OstrelTopicMessage : ApplicationMessage {};

struct OstrelConfigUpdatedMessage : OstrelTopicMessage {
    OstrelConfigs ostrelConfigs;
};

struct OstrelData {
    OstrelConfigs configs;
};

class OstrelTopic : public SingleSubscriberTopic<OstrelData> {
public:
    explicit OstrelTopic(GameServerProxy& serverProxy) : SingleSubscriberTopic(serverProxy, "ostrel") {}

    bool handleApplicationMessage(const Ref<ApplicationMessage>& message) override;
};

} // namespace tidelark
