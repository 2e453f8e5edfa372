// What the lure school's screens, rows and widget all show the same way.
#pragma once

#include "screens/common/ui_reward_utils.h"
#include "services/player/lure_school/lure_school_records.h"

namespace tidelark {

class BelSlider;
class RewardItemController;

using RewardTiles = std::vector<Handle<RewardItemController>>;

/// As text keys and picture names spell it: "prizewheel".
std::string featureKey(LureSchoolUnlock feature);
/// In the player's language.
std::string featureName(LureSchoolUnlock feature);
/// The feature that a tier is named after.
LureSchoolUnlock mainUnlockOf(const LureSchoolItem& tier);
/// As many of the tier's rewards as there are tiles. The tiles left over are hidden.
void showTierRewards(const RewardCatalogues& catalogues, const RewardTiles& tiles, const LureSchoolItem& tier);
void showProgress(BelSlider& slider, int value, int maximum);

} // namespace tidelark
