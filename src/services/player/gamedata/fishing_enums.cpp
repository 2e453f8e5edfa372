/*
 * Gives the describe engine the names of the enumerators. Each list repeats its enum from the
 * header in the same order, so a new enumerator has to be added in both places.
 */
#include "services/player/gamedata/fishing_enums.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(RarityType, generic, common, rare, epic, mythical, legendary);
DESCRIBE_ENUM(BagType, bronze, silver, gold, platinum, diamond, free, medal, special);
DESCRIBE_ENUM(ReelInputDifficultyType, easy, medium, hard);
DESCRIBE_ENUM(BoostType, weight, chance, sonar, luck, speedup, multihook);
DESCRIBE_ENUM(RodPerkType, weight_rarity, luck_rarity, sonar_rarity, weight_fish, weight_ovr, bigger_ovr,
              weight_boost_ovr);

} // namespace tidelark
