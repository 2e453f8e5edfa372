/*
 * Describes the achievement definitions for reading and registers the topic, which passes the data
 * of each update message on to its one subscriber.
 */
#include "services/progression/achievements/achievement_topic.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(AchievementData) {
    FIELDS(configs, completedConfigs);
}
DESCRIBE(AchievementDataUpdatedMessage, ApplicationMessage) {
    FIELD(updatedAchievementData);
}

static const TopicRegistration<AchievementTopic> registration;

// A message of another type makes `update` null, so the `&&` stops before the dereference.
bool AchievementTopic::handleApplicationMessage(const Ref<ApplicationMessage>& message) {
    const auto update = as<AchievementDataUpdatedMessage>(message);
    return update && deliver(update->updatedAchievementData);
}

} // namespace tidelark
