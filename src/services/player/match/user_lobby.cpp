/*
 * Describes lobbies for serialization; isNew is not listed, so a received lobby keeps its default
 * of true until MatchTopic clears it.
 */
#include "services/player/match/user_lobby.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(UserLobby) {
    POLYMORPHIC("type");
    FIELDS(id, creatorUserId, createTime, matchTokens, gameStates, rejectedUserIds, locked);
}

DESCRIBE(FriendMatchLobby, UserLobby) {
    FIELDS(friendUserId, matchConfigId, matchId);
}

} // namespace tidelark
