// The client's own record of a running match: who sits at which index.
#pragma once

#include "engine/object/containers.h"
#include "services/player/match/match_info.h"

namespace tidelark {

struct PlayerEvents {};

/// The lookups throw for a player that the match does not have.
struct MatchSession {
    Ref<MatchInfo> matchInfo;
    std::string localUserId;
    int localPlayerIndex = 0;
    OrderedMap<std::string, int> userIdToPlayerIndex;
    OrderedMap<int, std::string> playerIndexToUserId;

    int getPlayerIndex(const std::string& userId) const { return valueAt(userIdToPlayerIndex, userId); }
    const std::string& getUserId(int playerIndex) const { return valueAt(playerIndexToUserId, playerIndex); }
    const char* getPlayerDebugType(const std::string& userId) const {
        return userId == localUserId ? "LOCAL" : "OPPONENT";
    }
};

} // namespace tidelark
