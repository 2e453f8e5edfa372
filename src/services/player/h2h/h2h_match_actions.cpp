/*
 * Describes the duel's actions, naming UserMatchAction as the base and listing just the added
 * fields.
 */
#include "services/player/h2h/h2h_match_actions.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(SelectFishAction, UserMatchAction) {
    FIELD(fishId);
}

DESCRIBE(DebugResults) {
    FIELD(winnerUserId);
}

DESCRIBE(DebugResultsAction, UserMatchAction) {
    FIELD(debugResults);
}

} // namespace tidelark
