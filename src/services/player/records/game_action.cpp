/*
 * Lists the field and enumerator names under which game actions, their parameters and their
 * display info are serialized, with no logic of its own.
 */
#include "services/player/records/game_action.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(GameActionType, Cumulative, AmountOrGreater, AmountOrLess, Best, SingleAction, CumulativeAmountOrLess);

DESCRIBE(GameActionParams) {
    FIELDS(strParam, level, stars, rarity, locationId, weight);
}

DESCRIBE(GameActionConfig::Item) {
    FIELDS(action, actionType, amountRequired, actionParams);
}

DESCRIBE(GameActionInfo) {
    FIELDS(action, category, goButton);
}

} // namespace tidelark
