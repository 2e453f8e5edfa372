// The tickets that tie the player's matchmaking tokens to matches.
#pragma once

#include "engine/object/containers.h"
#include "engine/object/object.h"
#include "engine/time/instant.h"

namespace tidelark {

struct MatchParams {
    virtual ~MatchParams() = default;
    virtual bool isFriendMatch() const { return false; }
};

struct FriendMatchParams : MatchParams {
    bool isFriendMatch() const override { return true; }
};

struct MatchTicket {
    std::string token;
    /// Absent until the server has paired the match.
    std::optional<std::string> matchId;
    Instant createTime;
    Ref<MatchParams> matchParams;
};

struct MatchUserData {
    /// By matchmaking token.
    OrderedMap<std::string, Ref<MatchTicket>> activeMatches;
};

} // namespace tidelark
