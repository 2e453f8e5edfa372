/*
 * Sorts a fish into a weight class against the middle of its species' range, and looks up the
 * combo meter's fill time by rod level.
 */
#include "screens/fishing/reel/reel_difficulty.h"

#include "services/player/gamedata/global_game_data.h"

namespace tidelark {

ReelDifficulty GetMiniGameWeightClass(const Fish& fish, float weight) {
    using enum ReelingMiniGameExperience;
    const float span = fish.weightRange.max - fish.weightRange.min;
    const float middle = fish.weightRange.min + span / 2;
    const float heavy = middle * GlobalGameData::reelingUpperWeightThreshold;
    return {.weightClass = weight < middle  ? BelowBaseWeight
                           : weight < heavy ? NearBaseWeight
                                            : AboveBaseWeight,
            .weightScale = span == 0 ? 0 : weight / span};
}

float comboFillSeconds(const std::vector<float>& secondsByRodLevel, int rodLevel, bool speedBoost) {
    constexpr float defaultSeconds = 3;
    const int levels = int(secondsByRodLevel.size());
    // An empty table gives 3 s. Otherwise the level is held to the table: with 5 entries, level 0
    // reads the first and level 9 the last.
    const float seconds = levels == 0 ? defaultSeconds : secondsByRodLevel[size_t(std::clamp(rodLevel, 1, levels) - 1)];
    return speedBoost ? seconds / 2 : seconds;
}

} // namespace tidelark
