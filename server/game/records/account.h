// What the server keeps of an account beside its game: when it is to be deleted, and the shared record
// "networkLink" that ties an identity of a network to it.
#pragma once

#include "server/game/player.h"
#include "server/game/records/record.h"
#include "server/game/records/stored_player.h"

namespace tidelark::server {

template <JsonRef J>
class NetworkLink : public Record<J> {
public:
    explicit NetworkLink(J& json) : Record<J>(json) {}

    J& networkId() const { return this->at("networkId"); }
    /// The account it is linked to.
    J& userId() const { return this->at("userId"); }
};

inline Json newNetworkLink(std::string_view networkId, std::string_view networkUserId, std::string_view userId) {
    return {{"networkId", networkId}, {"networkUserId", networkUserId}, {"userId", userId}};
}

/// When the account goes, null unless the player has asked.
inline Json& deletionTimeOf(Player& player) {
    return player.notes["deletionTime"];
}

inline const Json& deletionTimeOf(const Player& player) {
    return player.notes["deletionTime"];
}

inline const Json& storedDeletionTimeOf(const Json& stored) {
    return storedNotesOf(stored)["deletionTime"];
}

} // namespace tidelark::server
