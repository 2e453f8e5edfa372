/*
 * Turns a lure school tier into what the player sees: text keys, a main feature, reward tiles and
 * a progress bar. The functions keep no state, and featureName builds on featureKey, so a
 * feature's spelling is decided in one place.
 */
#include "screens/lure_school/lure_school_display.h"

#include "core/localization/translate.h"
#include "engine/describe/enums.h"
#include "engine/scene/node.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/common/widgets/reward_item_controller.h"
#include "ui_toolkit/controls/bel_slider.h"

#include <cctype>

namespace tidelark {

std::string featureKey(LureSchoolUnlock feature) {
    std::string name = enumName(feature);
    for (char& letter : name) letter = char(std::tolower(letter));
    return name;
}

std::string featureName(LureSchoolUnlock feature) {
    return translate("lureSchool.unlocked.tier.title." + featureKey(feature));
}

// The first unlock in the list names the tier, so their order matters. A tier without unlocks
// counts as Casting.
LureSchoolUnlock mainUnlockOf(const LureSchoolItem& tier) {
    return tier.unlocks.empty() ? LureSchoolUnlock::Casting : tier.unlocks.front();
}

void showTierRewards(const RewardCatalogues& catalogues, const RewardTiles& tiles, const LureSchoolItem& tier) {
    const auto rewards = UIRewardUtils::getFlattenedRewardDescriptionsFromRewardId(catalogues, tier.rewardId);
    for (size_t index = 0; index < tiles.size(); ++index) {
        // With two rewards and three tiles the third tile is hidden. With five rewards the last
        // two are left out.
        tiles[index]->node()->setActive(index < rewards.size());
        if (index < rewards.size()) tiles[index]->setData(rewards[index]);
    }
}

void showProgress(BelSlider& slider, int value, int maximum) {
    // The range goes first, so that the value is set against the new bounds.
    slider.setMinValue(0);
    slider.setMaxValue(float(maximum));
    slider.SetValue(float(value));
}

} // namespace tidelark
