/*
 * Describes the parameters and results of the mystery box commands field by field for the describe
 * layer; AddMysteryBoxCommand declares no result of its own, so only its parameters appear.
 */
#include "services/progression/mystery_boxes/mystery_box_commands.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(UnlockMysteryBoxCommand::Params) {
    FIELD(slotIndex);
}
DESCRIBE(UnlockMysteryBoxCommand::Result) {
    FIELD(updatedEntry);
}
DESCRIBE(SpeedUpMysteryBoxCommand::Params) {
    FIELDS(slotIndex, speedupCost);
}
DESCRIBE(SpeedUpMysteryBoxCommand::Result) {
    FIELD(rewardedItems);
}
DESCRIBE(ClaimMysteryBoxRewardCommand::Params) {
    FIELDS(mysteryBoxType, slotIndex);
}
DESCRIBE(ClaimMysteryBoxRewardCommand::Result) {
    FIELD(rewardedItems);
}
DESCRIBE(AddMysteryBoxCommand::Params) {
    FIELDS(bagType, lures);
}

} // namespace tidelark
