/*
 * Lists, for the describe engine, the fields of the parameter and result structs that the fishing
 * commands use, so a field added to one of them has to be named here as well. ReHookCommand has no
 * entry because it declares no Params.
 */
#include "services/player/fishing/fishing_commands.h"

#include "engine/describe/describe.h"
#include "services/player/rewards/rewarded_item.h"

namespace tidelark {

DESCRIBE(CastCommand::Params) {
    FIELDS(locationId, boosts, context);
}

DESCRIBE(KeepFishCommand::Params) {
    FIELDS(useInstantCatch, reelBonus);
}

DESCRIBE(LostFishCommand::Params) {
    FIELD(lineBroke);
}

DESCRIBE(UpgradeLureCommand::Params) {
    FIELDS(fishId, level);
}

DESCRIBE(SetLureCommand::Params) {
    FIELD(fishId);
}

DESCRIBE(SetFishingLocationCommand::Params) {
    FIELD(locationId);
}

DESCRIBE(UpgradeRodCommand::Params) {
    FIELDS(rodId, rodIds);
}

DESCRIBE(DrawNewRodPerksCommand::Params) {
    FIELDS(rodId, rodPerkType, bulkRedraw);
}

DESCRIBE(DrawNewRodPerksCommand::Result) {
    FIELD(results);
}

DESCRIBE(AssignLuresToRodCommand::Params) {
    FIELDS(rodId, selectionByLureId);
}

DESCRIBE(ClaimFishStarRewardCommand::Params) {
    FIELDS(fishId, starLevel);
}

DESCRIBE(ClaimLocationStarRewardCommand::Params) {
    FIELDS(locationId, starPoints);
}

// The commands' header does not define this struct; it only aliases it as the Result of
// ClaimLocationStarRewardCommand.
DESCRIBE(ClaimLocationStarRewardResult) {
    FIELD(rewardedItem);
}

} // namespace tidelark
