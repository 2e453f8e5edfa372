// The topic "localization", on which the server pushes a newer text table of the subscribed language.
#pragma once

#include "connection/single_subscriber_topic.h"
#include "core/localization/loc_file_data.h"

namespace tidelark {

struct LocalizationTopicMessage : ApplicationMessage {};

struct LocDataUpdatedMessage : LocalizationTopicMessage {
    Ref<LocFileData> updatedLocData;
};

struct LocalizationData {
    Ref<LocFileData> updatedLocData;
};

class LocalizationTopic : public SingleSubscriberTopic<LocalizationData> {
public:
    explicit LocalizationTopic(GameServerProxy& serverProxy) : SingleSubscriberTopic(serverProxy, "localization") {}

    bool handleApplicationMessage(const Ref<ApplicationMessage>& message) override;
};

} // namespace tidelark
