/*
 * Lists the fields of the command parameters and of the subscription result by name, so a field
 * added to one of them needs an entry here.
 */
#include "services/player/match/match_commands.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(MatchCommand::Params) {
    FIELD(matchId);
}

DESCRIBE(StartMatchSubscriptionCommand::Result) {
    FIELD(processed);
}

DESCRIBE(ProcessUserMatchActionCommand::Params) {
    FIELD(action);
}

DESCRIBE(RejectUserLobbyInviteCommand::Params) {
    FIELD(userLobbyId);
}

DESCRIBE(DeferMatchInviteCommand::Params) {
    FIELDS(userLobbyId, gameState);
}

} // namespace tidelark
