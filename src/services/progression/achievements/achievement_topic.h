// The topic "achievement". Each message carries every definition.
#pragma once

#include "connection/single_subscriber_topic.h"
#include "services/progression/achievements/achievement_service_api.h"

namespace tidelark {

struct AchievementTopicMessage : ApplicationMessage {};

// Its description names ApplicationMessage as the base, since AchievementTopicMessage has no
// fields of its own.
struct AchievementDataUpdatedMessage : AchievementTopicMessage {
    Ref<AchievementData> updatedAchievementData;
};

class AchievementTopic : public SingleSubscriberTopic<Ref<AchievementData>> {
public:
    explicit AchievementTopic(GameServerProxy& serverProxy) : SingleSubscriberTopic(serverProxy, "achievement") {}

    // True only when the message is an AchievementDataUpdatedMessage and `deliver` accepts its
    // data, so false covers both a foreign message and a refused delivery.
    bool handleApplicationMessage(const Ref<ApplicationMessage>& message) override;
};

} // namespace tidelark
