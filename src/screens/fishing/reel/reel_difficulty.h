// How hard a fish fights: its weight picks the shape of the pushes, and narrows the sweet spot of its rarity.
#pragma once

#include "services/player/gamedata/fishing_enums.h"

#include <vector>

namespace tidelark {

struct Fish;

enum class ReelingMiniGameExperience { BelowBaseWeight, NearBaseWeight, AboveBaseWeight };

/// By default that of every fight in the tutorial.
struct ReelDifficulty {
    ReelingMiniGameExperience weightClass = ReelingMiniGameExperience::BelowBaseWeight;
    /// The sweet spot is widest at 0 and narrowest from 1.
    float weightScale = 0.5f;

    ReelInputDifficultyType inputDifficulty() const { return ReelInputDifficultyType(weightClass); }
};

ReelDifficulty GetMiniGameWeightClass(const Fish& fish, float weight);

/// The time in the sweet spot that fills the combo meter. The table starts at rod level 1.
float comboFillSeconds(const std::vector<float>& secondsByRodLevel, int rodLevel, bool speedBoost);

} // namespace tidelark
