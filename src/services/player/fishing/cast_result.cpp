/*
 * Describes the data of casts and the player's fishing state.
 */
#include "services/player/fishing/cast_result.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(CastContext) {
    // H2HCastContext derives from this type and adds a match id, so the base is marked
    // polymorphic, with "type" as the key.
    POLYMORPHIC("type");
    FIELD(lureId);
}

DESCRIBE(H2HCastContext, CastContext) {
    FIELD(matchId);
}

DESCRIBE(CastResult) {
    FIELDS(fishId, weight, points, coinsEarned, starRating, reelTime, sonarPointRange, rodLevel, boosts,
           rodPerksApplied);
}

DESCRIBE(DailyCatchLimit) {
    FIELDS(totalCaught, expireTime);
}

DESCRIBE(InstantCatchData) {
    FIELD(amount);
}

DESCRIBE(FishUserData) {
    FIELDS(castResults, dailyCatchLimit, instantCatch, lastCastBoosts);
}

} // namespace tidelark
