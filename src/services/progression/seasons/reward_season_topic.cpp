/*
 * Describes the season data and its message, and hands arriving data to the topic's subscriber.
 */
#include "services/progression/seasons/reward_season_topic.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(RewardSeasonData) {
    FIELDS(prevConfig, currentConfig, nextSeasonStartTime, medalPerkMult, openBagPerkMult, preSeasonHeaderImageUrl);
}
DESCRIBE(RewardSeasonDataUpdatedMessage, ApplicationMessage) {
    FIELD(updatedRewardSeasonData);
}

static const TopicRegistration<RewardSeasonTopic> registration;

bool RewardSeasonTopic::handleApplicationMessage(const Ref<ApplicationMessage>& message) {
    const auto update = as<RewardSeasonDataUpdatedMessage>(message);
    // A message of another type casts to null here and is reported as not handled.
    return update && deliver(update->updatedRewardSeasonData);
}

} // namespace tidelark
