/*
 * Describes the entry rules as one family, told apart by the "type" key, so a list of base
 * references can hold any of them.
 */
#include "services/player/tournament/entry_requirement.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(EntryRequirement) {
    POLYMORPHIC("type");
}

// These four carry no data here beyond their type.
DESCRIBE(UserListRule, EntryRequirement) {}
DESCRIBE(RealMoneyPurchaseRule, EntryRequirement) {}
DESCRIBE(PromoCodeRule, EntryRequirement) {}
DESCRIBE(UserLevelRangeRule, EntryRequirement) {}

DESCRIBE(VantorPassRule, EntryRequirement) {
    FIELD(rewardSeasonIds);
}

DESCRIBE(TournamentFinishesRule, EntryRequirement) {
    FIELDS(quantity, maxFinalRank, startTime, endTime, tournamentIds);
}

DESCRIBE(VantorCupFinishesRule, EntryRequirement) {
    FIELDS(quantity, maxFinalRank, vantorCupIds);
}

} // namespace tidelark
