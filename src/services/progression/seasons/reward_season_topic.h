// The topic "rewardseason": the definitions of the current season and of the one before.
#pragma once

#include "connection/single_subscriber_topic.h"
#include "services/progression/seasons/reward_season_config.h"

namespace tidelark {

struct RewardSeasonData {
    Ref<RewardSeasonConfig> prevConfig;
    Ref<RewardSeasonConfig> currentConfig;
    std::optional<Instant> nextSeasonStartTime;
    // These divide, so a message without them must not make them zero.
    float medalPerkMult = 1;
    float openBagPerkMult = 1;
    std::string preSeasonHeaderImageUrl;
};

struct RewardSeasonTopicMessage : ApplicationMessage {};

struct RewardSeasonDataUpdatedMessage : RewardSeasonTopicMessage {
    Ref<RewardSeasonData> updatedRewardSeasonData;
};

class RewardSeasonTopic : public SingleSubscriberTopic<Ref<RewardSeasonData>> {
public:
    explicit RewardSeasonTopic(GameServerProxy& serverProxy) : SingleSubscriberTopic(serverProxy, "rewardseason") {}

    bool handleApplicationMessage(const Ref<ApplicationMessage>& message) override;
};

} // namespace tidelark
