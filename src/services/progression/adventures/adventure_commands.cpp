/*
 * Names the fields of the parameters and results of the adventure commands. ExtendAdventureCommand
 * describes parameters alone, as it declares no result; a member added to one of these structs
 * also needs an entry here.
 */
#include "services/progression/adventures/adventure_commands.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(ClaimAdventureRewardCommand::Params) {
    FIELDS(adventureId, itemIndex, isTierReward);
}
DESCRIBE(ClaimAdventureRewardCommand::Result) {
    FIELD(adventureReward);
}
DESCRIBE(GetAdventureLeaderboardCommand::Params) {
    FIELD(adventureGroupId);
}
DESCRIBE(GetAdventureLeaderboardCommand::Result) {
    FIELD(leaderboard);
}
DESCRIBE(ExtendAdventureCommand::Params) {
    FIELD(adventureId);
}
DESCRIBE(PurchaseAdventureStoreItemCommand::Params) {
    FIELDS(adventureId, adventureStoreItemId);
}
DESCRIBE(PurchaseAdventureStoreItemCommand::Result) {
    FIELD(rewardedItems);
}

} // namespace tidelark
