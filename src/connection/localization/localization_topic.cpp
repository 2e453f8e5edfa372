#include "connection/localization/localization_topic.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(LocDataUpdatedMessage, ApplicationMessage) {
    FIELD(updatedLocData);
}

static const TopicRegistration<LocalizationTopic> registration;

bool LocalizationTopic::handleApplicationMessage(const Ref<ApplicationMessage>& message) {
    const auto update = as<LocDataUpdatedMessage>(message);
    return update && deliver({update->updatedLocData});
}

} // namespace tidelark
