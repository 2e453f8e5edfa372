// The actions that only a duel has.
#pragma once

#include "services/player/match/user_match_action.h"

namespace tidelark {

// Gives the duel's actions a common base that adds no fields and inherits its constructors, so
// each action passes the ids up and keeps its own payload.
struct H2HUserMatchAction : UserMatchAction {
    using UserMatchAction::UserMatchAction;
};

/// The player's choice of target fish.
struct SelectFishAction : H2HUserMatchAction {
    SelectFishAction() = default;
    // H2HService::sendAction passes the user id, the match id and then the payload. Here all three
    // are strings, so a swapped order would still compile.
    SelectFishAction(std::string userId, std::string matchId, std::string fishId)
        : H2HUserMatchAction(std::move(userId), std::move(matchId)), fishId(std::move(fishId)) {}

    std::string fishId;
};

struct DebugResults {
    std::string winnerUserId;
};

struct DebugResultsAction : H2HUserMatchAction {
    DebugResultsAction() = default;
    DebugResultsAction(std::string userId, std::string matchId, DebugResults debugResults)
        : H2HUserMatchAction(std::move(userId), std::move(matchId)), debugResults(std::move(debugResults)) {}

    DebugResults debugResults;
};

} // namespace tidelark
