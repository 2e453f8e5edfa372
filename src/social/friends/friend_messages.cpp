#include "social/friends/friend_messages.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(FriendDataUpdatedMessage, ApplicationMessage) {
    FIELD(updatedFriendData);
}

DESCRIBE(PresenceInfo) {
    FIELDS(connected, mode, lastSeen);
}

DESCRIBE(FriendPresenceUpdatedMessage, ApplicationMessage) {
    FIELD(updatedPresenceInfo);
}

} // namespace tidelark
