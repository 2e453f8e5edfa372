// The enumerations that the static game data and the player's state share.
#pragma once

namespace tidelark {

/// In rising order: a rod suits every fish whose rarity is not above its own.
enum class RarityType { generic, common, rare, epic, mythical, legendary };
enum class BagType { bronze, silver, gold, platinum, diamond, free, medal, special };
enum class ReelInputDifficultyType { easy, medium, hard };
enum class BoostType { weight, chance, sonar, luck, speedup, multihook };
enum class RodPerkType {
    weight_rarity,
    luck_rarity,
    sonar_rarity,
    weight_fish,
    weight_ovr,
    bigger_ovr,
    weight_boost_ovr
};

} // namespace tidelark
