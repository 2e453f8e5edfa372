/*
 * Describes the equipment configuration records for the describe engine. LureUpgradeConfig's
 * currentChance and its links to the next and highest levels are not listed, because they are
 * derived after the document is read.
 */
#include "services/player/gamedata/equipment_configs.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(LureUpgradeConfig) {
    FIELDS(rarity, level, instances, coinCost, xpGained, weightIncreasePct, pctChanceIncrease);
}

DESCRIBE(RodUpgradeConfig) {
    FIELDS(level, requiredLevel, amount);
}

DESCRIBE(RedrawRodPerksConfig) {
    FIELDS(cost, bulkCost, bulkDrawAmount);
}

DESCRIBE(SweetSpotConfig) {
    FIELDS(fishRarity, moving, moveChanceDouble, widthChanging, widthChangeChanceDouble, maxWidth, minWidth,
           timeToTarget, timeToCheck);
}

DESCRIBE(ReelInputConfigItem) {
    FIELDS(difficulty, sweetSpotLeft, sweetSpotRight, timeToFillMin, timeToFillMax, easeCurveType);
}

} // namespace tidelark
