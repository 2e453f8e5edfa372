// What the server pushes on the topic "friend".
#pragma once

#include "connection/transport/application_message.h"
#include "social/friends/friend_data.h"

namespace tidelark {

struct FriendTopicMessage : ApplicationMessage {};

struct FriendDataUpdatedMessage : FriendTopicMessage {
    Ref<FriendData> updatedFriendData;
};

struct FriendPresenceUpdatedMessage : FriendTopicMessage {
    struct PresenceInfo {
        bool connected = false;
        std::string mode;
        Instant lastSeen;
    };

    /// By user id. Friends who are not named keep their last known state.
    OrderedMap<std::string, Ref<PresenceInfo>> updatedPresenceInfo;
};

using PresenceInfo = FriendPresenceUpdatedMessage::PresenceInfo;
using PresenceInfos = OrderedMap<std::string, Ref<PresenceInfo>>;

} // namespace tidelark
