/*
 * Answers what a reward description contains, splits it into single items and merges others into
 * it. The tags and the amounts are separate: highestType and mergeFrom go by the tags, while
 * getFlattenedRewards and the case checks on the description itself go by the contents. Code that
 * fills a field therefore has to add the tag as well.
 */
#include "screens/common/ui_reward_description.h"

#include "core/localization/translate.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/ui_reward_utils.h"

namespace tidelark {

using enum RewardTypes;

std::string UIRewardDescription::RodPack::getRodPackLevelString() const {
    std::vector<int> levels;
    // {1: 0, 4: 2} gives "4", while {1: 1, 4: 2} has two levels in use and gives no level.
    for (const auto& [level, amount] : rodLevelAmounts)
        if (amount > 0) levels.push_back(level);
    return levels.size() == 1 ? std::to_string(levels.front()) : "";
}

int UIRewardDescription::RodPack::getRodAmounts() const {
    int total = 0;
    for (const auto& [level, amount] : rodLevelAmounts) total += amount;
    return total;
}

Ref<UIRewardDescription> UIRewardDescription::tagged(RewardTypes type) {
    const auto description = makeRef<UIRewardDescription>();
    description->rewardTypes.push_back(type);
    return description;
}

std::optional<RewardTypes> UIRewardDescription::highestType() const {
    if (rewardTypes.empty()) return {};
    // Compares by the order of the enumerators, so PREMIUM together with FISH gives FISH.
    return std::ranges::max(rewardTypes);
}

// Leaves the tags alone; mergeFrom copies them separately.
void UIRewardDescription::addFish(const std::string& fishId, int amount) {
    const auto entry = std::ranges::find(fish, fishId, &Fish::fishId);
    if (entry == fish.end()) fish.push_back({fishId, amount});
    else entry->amount += amount;
}

bool UIRewardDescription::hasGuaranteedLures() const {
    // Looks at the minimums by rarity; the amounts by fish id in guaranteedLures have no say here.
    for (const auto& pack : lurePacks)
        for (const auto& [rarity, minimum] : pack.minGuaranteedLures)
            if (minimum > 0) return true;
    return false;
}

RewardDescriptions UIRewardDescription::getFlattenedRewards() const {
    RewardDescriptions items;
    // Returns a second reference to the object just listed, so what the lines below assign shows
    // up in the list.
    const auto add = [&](RewardTypes type) { return items.emplace_back(tagged(type)); };
    if (premium > 0) add(PREMIUM)->premium = premium;
    if (virtualCoins > 0) add(VIRTUAL)->virtualCoins = virtualCoins;
    if (rewardSeasonPoints > 0) add(REWARD_SEASON_POINTS)->rewardSeasonPoints = rewardSeasonPoints;
    // Each fish, rod and boost type becomes its own item: 5 premium and lures for two fish make
    // three items. Ids and previews aren't carried over.
    for (const auto& lures : fish) add(FISH)->fish = {lures};
    for (const auto& rod : rods) add(ROD)->rods = {rod};
    for (const auto& [type, count] : boosts) add(BOOSTS)->boosts[type] = count;
    return items;
}

bool UIRewardDescription::isCaseContents() const {
    // Lures given directly aren't case contents, even though they fill the same fish list.
    if (previewDescription && previewDescription->has(NON_CASE_FISH)) return false;
    if (!fish.empty() || !rods.empty()) return true;
    // Boosts need a previewed boost pack as well, and a single boost type doesn't count.
    return boosts.size() > 1 && previewDescription && !previewDescription->boostPackId.empty();
}

bool UIRewardDescription::isCase() const {
    return !lurePacks.empty() || rodPack || boosts.size() > 1;
}

std::optional<LurePackType> UIRewardDescription::getLurePackType() const {
    return lurePacks.empty() ? std::nullopt : UIRewardUtils::lurePackTypeFromRewardId(lurePacks.front().fishPackId);
}

std::optional<RodPackType> UIRewardDescription::getRodPackType() const {
    return rodPack ? UIRewardUtils::rodPackTypeFromRewardId(rodPack->rodPackId) : std::nullopt;
}

std::optional<BoostPackType> UIRewardDescription::getBoostPackType() const {
    return UIRewardUtils::boostPackTypeFromRewardId(boostPackId);
}

void UIRewardDescription::mergeFrom(const UIRewardDescription& secondary) {
    // Tags repeat after a merge, but each amount is already the sum.
    if (secondary.has(PREMIUM)) premium += secondary.premium;
    // An amount without its tag in the secondary is left out.
    if (secondary.has(VIRTUAL)) virtualCoins += secondary.virtualCoins;
    if (secondary.has(REWARD_SEASON_POINTS)) rewardSeasonPoints += secondary.rewardSeasonPoints;
    if (secondary.has(TROPHY)) trophies += secondary.trophies;
    if (secondary.has(MEDALS)) medals += secondary.medals;
    if (secondary.has(FISH))
        for (const auto& lures : secondary.fish) addFish(lures.fishId, lures.amount);
    if (secondary.has(BOOSTS))
        for (const auto& [type, count] : secondary.boosts) boosts[type] += count;
    // The secondary must be another object, since a vector can't insert a range of its own
    // elements.
    rewardTypes.insert(rewardTypes.end(), secondary.rewardTypes.begin(), secondary.rewardTypes.end());
}

std::string UIRewardDescription::getPreviewId() const {
    // The first lure pack wins over a rod or boost pack even when its id is empty; getTitle moves
    // on to the next kind in that case.
    if (!lurePacks.empty()) return lurePacks.front().fishPackId;
    return rodPack ? rodPack->rodPackId : boostPackId;
}

std::string UIRewardDescription::getTitle() const {
    if (!lurePacks.empty() && !lurePacks.front().fishPackId.empty())
        return GameUIUtils::getlocalizedLurePackName("info", lurePacks.front().fishPackId);
    if (rodPack && !rodPack->rodPackId.empty())
        return GameUIUtils::getlocalizedRodPackName("info", rodPack->rodPackId, rodPack->getRodPackLevelString());
    if (!boostPackId.empty()) return GameUIUtils::getlocalizedBoostPackName("info", boostPackId);
    return translate("common.rewards");
}

} // namespace tidelark
