// The player's duels: the record of wins and trophies and the ticket to the match under way, as the client is told
// them, and what the server keeps of the player's last duel.
#pragma once

#include "server/game/player.h"
#include "server/game/records/record.h"

namespace tidelark::server {

/// The client's ticket to a match.
template <JsonRef J>
class MatchTicket : public Record<J> {
public:
    explicit MatchTicket(J& json) : Record<J>(json) {}

    J& matchToken() const { return this->at("matchToken"); }
};

/// The "h2h" member of the client's record.
template <JsonRef J>
class DuelRecord : public Record<J> {
public:
    explicit DuelRecord(J& json) : Record<J>(json) {}

    J& wins() const { return this->at("wins"); }
    J& losses() const { return this->at("losses"); }
    J& trophies() const { return this->at("trophies"); }
    J& maxTrophies() const { return this->at("maxTrophies"); }
    /// A MatchTicket, null between duels.
    J& activeMatch() const { return this->at("activeMatch"); }
    J& activeMatchToken() const { return MatchTicket(activeMatch()).matchToken(); }
};

/// What the server keeps of the player's last duel until the player has left its results.
template <JsonRef J>
class DuelNotes : public Record<J> {
public:
    explicit DuelNotes(J& json) : Record<J>(json) {}

    J& matchId() const { return this->at("matchId"); }
    /// Once the match has paid the player.
    J& complete() const { return this->at("complete"); }
    J& grantId() const { return this->at("grantId"); }
    /// The grant as it was made, to show it again.
    J& grant() const { return this->at("grant"); }
    bool hasGrant() const { return this->json().has("grant"); }
    /// The session that the results were first claimed in.
    J& claimedIn() const { return this->at("claimedIn"); }
    J& shownAgain() const { return this->at("shownAgain"); }
    /// The player has gone on from the results.
    J& left() const { return this->at("left"); }
    /// The duel's clock has ended the fight under way.
    J& fightEnded() const { return this->at("fightEnded"); }
};

inline DuelRecord<Json> duelRecordOf(Player& player) {
    return DuelRecord(player.user["h2h"]);
}

inline DuelRecord<const Json> duelRecordOf(const Player& player) {
    return DuelRecord(player.user["h2h"]);
}

/// By match token, the tickets the client holds.
inline Json& activeMatchesOf(Player& player) {
    return player.user["match"]["activeMatches"];
}

inline DuelNotes<Json> duelNotesOf(Player& player) {
    return DuelNotes(player.notes["duel"]);
}

/// The id of the match whose cast is under way.
inline Json& duelCastOf(Player& player) {
    return player.notes["duelCast"];
}

} // namespace tidelark::server
