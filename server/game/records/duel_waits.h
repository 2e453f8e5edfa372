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

} // namespace tidelark::server
