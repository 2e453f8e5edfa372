/*
 * Describes the actions a player can send, told apart by "type", stamps new ones with their
 * creation time and renders them for logs.
 */
#include "services/player/match/user_match_action.h"

#include "core/time/time_util.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(UserMatchAction) {
    POLYMORPHIC("type");
    FIELDS(matchId, userId, createdTime, processedTime);
}

DESCRIBE(UserForfeitMatchAction, UserMatchAction) {}
DESCRIBE(ClientReadyAction, UserMatchAction) {}

DESCRIBE(UserStateUpdatedAction::UpdatedState) {}
DESCRIBE(UserStateUpdatedAction, UserMatchAction) {
    FIELD(updatedState);
}

// Inside the parentheses the names mean the parameters, not the members. processedTime stays
// empty.
UserMatchAction::UserMatchAction(std::string userId, std::string matchId)
    : matchId(std::move(matchId)), userId(std::move(userId)), createdTime(TimeUtil::now()) {}

std::string UserMatchAction::toString() const {
    // Either time can be absent: a default-made action has no createdTime, and both are then
    // printed as "null".
    const auto textOf = [](std::optional<Instant> time) {
        return time ? TimeUtil::instantToSimpleISO8601Format(*time) : "null";
    };
    return fmt::format("{}: (MatchId={})(UserId={})(CreatedTime={})(ProcessedTime={})", className(), matchId, userId,
                       textOf(createdTime), textOf(processedTime));
}

} // namespace tidelark
