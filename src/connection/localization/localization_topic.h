// The topic "localization", on which the server pushes a newer text table of the subscribed language.
#pragma once

#include "connection/game_server_topic.h"
#include "core/localization/loc_file_data.h"
#include "engine/async/callback.h"

namespace tidelark {

struct LocalizationTopicMessage : ApplicationMessage {};

struct LocDataUpdatedMessage : LocalizationTopicMessage {
    Ref<LocFileData> updatedLocData;
};

struct LocalizationData {
    Ref<LocFileData> updatedLocData;
};

class LocalizationTopic : public GameServerTopic {
public:
    explicit LocalizationTopic(GameServerProxy& serverProxy) : GameServerTopic(serverProxy, "localization") {}

    /// The first subscriber stays.
    void initSubscription(Action<LocalizationData> newSubscriber);
    bool handleApplicationMessage(const Ref<ApplicationMessage>& message) override;

private:
    Action<LocalizationData> subscriber;
};

} // namespace tidelark
