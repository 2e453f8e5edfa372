// A lobby that a player has opened and invites others into.
#pragma once

#include "core/events/event_hub_event.h"
#include "engine/object/containers.h"
#include "engine/time/instant.h"

namespace tidelark {

struct UserLobby {
    virtual ~UserLobby() = default;

    std::string id;
    std::string creatorUserId;
    Instant createTime;
    OrderedMap<std::string, std::string> matchTokens;
    OrderedMap<std::string, std::string> gameStates;
    OrderedSet<std::string> rejectedUserIds;
    bool locked = false;
    /// Not on the wire: false when this is an update of a lobby rather than an invitation.
    bool isNew = true;
};

struct FriendMatchLobby : UserLobby {
    std::string friendUserId;
    std::string matchConfigId;
    std::string matchId;
};

/// The invitations that have just arrived or changed. A new subscriber is told all that are held.
struct MatchInvitesReceivedEvent : EventHubEvent {
    std::vector<Ref<UserLobby>> matchInvites;
};

} // namespace tidelark
