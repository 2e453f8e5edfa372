#include "connection/localization/localization_topic.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(LocDataUpdatedMessage, ApplicationMessage) {
    FIELD(updatedLocData);
}

static const TopicRegistration<LocalizationTopic> registration;

void LocalizationTopic::initSubscription(Action<LocalizationData> newSubscriber) {
    if (!subscriber) subscriber = std::move(newSubscriber);
}

bool LocalizationTopic::handleApplicationMessage(const Ref<ApplicationMessage>& message) {
    const auto update = as<LocDataUpdatedMessage>(message);
    if (!update || !subscriber) return false;
    subscriber(LocalizationData{update->updatedLocData});
    return true;
}

} // namespace tidelark
