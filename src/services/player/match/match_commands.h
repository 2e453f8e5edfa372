// The commands about a match, its event stream and its lobby.
#pragma once

#include "connection/commands/client_command.h"
#include "services/player/match/match_info.h"
#include "services/player/match/user_match_action.h"

namespace tidelark {

// Base of the commands that need only a match id. They inherit Params, so its one description
// serves them all.
struct MatchCommand : NonTransactionCommand {
    struct Params {
        std::string matchId;
    };
};

struct GetMatchInfoCommand : MatchCommand {
    using Result = MatchInfo;
};

struct StartMatchSubscriptionCommand : MatchCommand {
    struct Result {
        bool processed = false;
    };
};

// Shares its result type with the start command, so a field added there appears here too.
struct StopMatchSubscriptionCommand : MatchCommand {
    using Result = StartMatchSubscriptionCommand::Result;
};

struct ProcessUserMatchActionCommand : NonTransactionCommand {
    struct Params {
        Ref<UserMatchAction> action;
    };

    // Persistence is decided for each action rather than for the command as a whole. The action
    // must be set, as it is asked without a check.
    static bool isPersistent(const Params& params) { return params.action->isPersistent(); }
};

struct RejectUserLobbyInviteCommand : NonTransactionCommand {
    struct Params {
        std::string userLobbyId;
    };
};

// Carries the lobby id as the rejection does, and adds the game state as plain text that isn't
// checked here.
struct DeferMatchInviteCommand : NonTransactionCommand {
    struct Params {
        std::string userLobbyId;
        std::string gameState;
    };
};

} // namespace tidelark
