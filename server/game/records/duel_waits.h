// The shared records of players who look for a duel: a join that waits for its rival ("duelWait", under its player's
// id), and the lobby of a friend match ("lobby"), which its two players get as it stands.
#pragma once

#include "server/game/records/record.h"

namespace tidelark::server {

/// A join that waits for a rival, a rematch or a friend.
template <JsonRef J>
class DuelWait : public Record<J> {
public:
    explicit DuelWait(J& json) : Record<J>(json) {}

    /// The join's message id, which its answer names.
    J& requestId() const { return this->at("requestId"); }
    /// Where the player may fish, highest level first.
    J& locationIds() const { return this->at("locationIds"); }
    /// The join's `h2hMatchOptions`.
    J& wishes() const { return this->at("wishes"); }
    /// The match that a rematch follows.
    J& rematchOf() const { return this->at("rematchOf"); }
    J& lobbyId() const { return this->at("lobbyId"); }
};

/// A join that waits for any rival at one of `locationIds`.
inline Json newDuelWait(const Json& requestId, const Json& locationIds, const Json& wishes) {
    return {{"requestId", requestId}, {"locationIds", locationIds}, {"wishes", wishes}};
}

inline Json newRematchWait(const Json& requestId, const Json& rematchOf) {
    return {{"requestId", requestId}, {"rematchOf", rematchOf}};
}

inline Json newLobbyWait(const Json& requestId, const Json& lobbyId, const Json& locationIds) {
    return {{"requestId", requestId}, {"lobbyId", lobbyId}, {"locationIds", locationIds}};
}

template <JsonRef J>
class FriendLobby : public Record<J> {
public:
    explicit FriendLobby(J& json) : Record<J>(json) {}

    J& id() const { return this->at("id"); }
    J& creatorUserId() const { return this->at("creatorUserId"); }
    J& friendUserId() const { return this->at("friendUserId"); }
    /// Empty until the two have met.
    J& matchId() const { return this->at("matchId"); }
    /// Once it is played or refused.
    J& locked() const { return this->at("locked"); }
    /// By user id, each player's ticket to the match.
    J& matchTokens() const { return this->at("matchTokens"); }
    /// By user id, what each player's game keeps with the lobby.
    J& gameStates() const { return this->at("gameStates"); }
    J& rejectedUserIds() const { return this->at("rejectedUserIds"); }
    bool isIn(std::string_view userId) const { return creatorUserId() == userId || friendUserId() == userId; }
};

/// A lobby just opened, before the friend has answered.
inline Json newFriendLobby(std::string_view id, std::string_view creatorUserId, std::string_view createTime,
                           std::string_view friendUserId) {
    return {{"type", "FriendMatchLobby"},
            {"id", id},
            {"creatorUserId", creatorUserId},
            {"createTime", createTime},
            {"friendUserId", friendUserId},
            {"matchConfigId", ""},
            {"matchId", ""},
            {"locked", false},
            {"matchTokens", Json::object()},
            {"gameStates", Json::object()},
            {"rejectedUserIds", Json::array()}};
}

} // namespace tidelark::server
