/*
 * Describes the player's match tickets for serialization; matchParams is polymorphic, with "type"
 * telling a friend match from the base kind.
 */
#include "services/player/match/match_user_data.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(MatchParams) {
    POLYMORPHIC("type");
}
DESCRIBE(FriendMatchParams, MatchParams) {}

DESCRIBE(MatchTicket) {
    FIELDS(token, matchId, createTime, matchParams);
}

DESCRIBE(MatchUserData) {
    FIELD(activeMatches);
}

} // namespace tidelark
