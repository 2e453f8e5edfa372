// The topic "ostrel". Each message carries the whole live configuration, not a change.
#pragma once

#include "connection/config/ostrel_config.h"
#include "connection/game_server_topic.h"

namespace tidelark {

struct OstrelTopicMessage : ApplicationMessage {};

struct OstrelConfigUpdatedMessage : OstrelTopicMessage {
    OstrelConfigs ostrelConfigs;
};

struct OstrelData {
    OstrelConfigs configs;
};

class OstrelTopic : public GameServerTopic {
public:
    explicit OstrelTopic(GameServerProxy& serverProxy) : GameServerTopic(serverProxy, "ostrel") {}

    void initSubscription(Action<OstrelData> subscriber) { _subscriber = std::move(subscriber); }
    bool handleApplicationMessage(const Ref<ApplicationMessage>& message) override;

private:
    Action<OstrelData> _subscriber;
};

} // namespace tidelark
