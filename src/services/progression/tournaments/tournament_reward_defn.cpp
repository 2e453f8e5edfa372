/*
 * Lists the fields of a tournament reward for the describe layer.
 */
#include "services/progression/tournaments/tournament_reward_defn.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(TournamentRewardDefn) {
    FIELDS(id, tournamentId, imageURL, place, hasRewardsToClaim);
}

} // namespace tidelark
