/*
 * Describes the messages that set up, cancel or repeat a duel, and the parameters and result of
 * the friend challenge command.
 */
#include "services/player/h2h/h2h_messages.h"

#include "connection/service_exception.h"
#include "engine/describe/describe.h"
#include "services/player/match/match_info.h"

namespace tidelark {

DESCRIBE(JoinH2HMatchRequest::H2HMatchOptions) {
    FIELDS(forceLocation, forceFish, forceRarity);
}

DESCRIBE(JoinH2HMatchRequest, ApplicationMessage) {
    FIELDS(allowBot, matchIdForRematch, userLobbyId, eligibleLocations, h2hMatchOptions);
}

// Success and failure arrive in the same message, so both matchInfo and exception are listed.
DESCRIBE(JoinH2HMatchResponse, ApplicationMessage) {
    FIELDS(requestId, matchInfo, exception);
}

// Carries nothing beyond the base message: it names no match, as none has been assigned yet.
DESCRIBE(CancelH2HMatchRequest, ApplicationMessage) {}

DESCRIBE(RejectH2HRematchMatchRequest, ApplicationMessage) {
    FIELD(matchId);
}

DESCRIBE_ENUM(H2HOpponentRematchStatusMessage::Status, ACCEPTED, REJECTED);

DESCRIBE(H2HOpponentRematchStatusMessage, ApplicationMessage) {
    FIELDS(matchId, userId, status);
}

DESCRIBE(InitiateFriendMatchCommand::Params) {
    FIELD(friendUserId);
}

DESCRIBE(InitiateFriendMatchCommand::Result) {
    FIELD(userLobbyId);
}

} // namespace tidelark
