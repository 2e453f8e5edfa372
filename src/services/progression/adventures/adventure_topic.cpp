/*
 * Describes the adventure definitions and reward templates for reading and registers the topic,
 * which passes the data of each update message on to its one subscriber.
 */
#include "services/progression/adventures/adventure_topic.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(AdventureData) {
    FIELDS(configs, completedConfigs, adventureGroupRewardTemplates);
}
DESCRIBE(AdventureDataUpdatedMessage, ApplicationMessage) {
    FIELD(updatedAdventureData);
}

static const TopicRegistration<AdventureTopic> registration;

// The cast gives null for a message of another type, which is then reported as not handled.
bool AdventureTopic::handleApplicationMessage(const Ref<ApplicationMessage>& message) {
    const auto update = as<AdventureDataUpdatedMessage>(message);
    return update && deliver(update->updatedAdventureData);
}

} // namespace tidelark
