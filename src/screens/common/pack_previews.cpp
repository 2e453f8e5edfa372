/*
 * Walks the lure, rod and boost items of a preview and writes what they can yield into reward
 * descriptions. The two public functions share most helpers but differ in grouping: one gathers
 * everything into the caller's description, the other makes a description for each pack. Locations
 * come from the fish service, by level or by id, or from the highest level that the logged-in
 * player has unlocked.
 */
#include "screens/common/pack_previews.h"

#include "services/player/fishing/fish_service_api.h"
#include "services/player/fishing/inventory.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"

namespace tidelark {
namespace {

using enum RewardTypes;
using LurePack = UIRewardDescription::LurePack;
using RodPack = UIRewardDescription::RodPack;

using FishCatalogue = Handle<FishServiceApi>;

// A rule without a level gives no location.
Ref<FishingLocation> locationAt(const FishCatalogue& fish, std::optional<int> level) {
    return level ? fish->getFishingLocationConfig(*level) : nullptr;
}

Ref<FishingLocation> locationNamed(const FishCatalogue& fish, const std::string& id) {
    return fish->getFishingLocationConfig(id);
}

// The result depends on who is logged in, so a player and their inventory must be there before a
// preview is read.
Ref<FishingLocation> highestLocation(const FishCatalogue& fish) {
    return locationAt(fish, loggedInUser()->inventory->highestLocationLevelUnlocked());
}

// The reference points into `lurePacks`, so callers finish with it before they add another pack.
// The description's own location becomes that of the latest pack added.
LurePack& addLurePack(UIRewardDescription& description, const FishPackItem& item, int total,
                      const Ref<FishingLocation>& location) {
    description.fishingLocation = location;
    return description.lurePacks.emplace_back(
        LurePack{.location = location, .totalLures = total, .fishPackId = item.id});
}

// Minimums of 0 and 2 leave one entry, the 2. A rarity met again in a later rule replaces the
// earlier number; it does not add to it.
void addGuarantees(LurePack& pack, const FishPackItem::GenerationRule& rule) {
    for (const auto& [rarity, allocation] : rule.rarityAllocations)
        if (allocation.minCards >= 1) pack.minGuaranteedLures[rarity] = allocation.minCards;
}

void addFishPacks(const FishCatalogue& fish, UIRewardDescription& description,
                  const std::vector<Ref<FishPackItem>>& items) {
    // Lures for named fish come without a case, until a rule that draws by rarity puts them all in one.
    bool specificOnly = true;
    // An item with one rule for 5 of a named fish and one for 20 by rarity adds 5 of that fish and
    // one lure pack of 20, and counts once as LURE_PACKS.
    for (const auto& item : items) {
        if (!item || item->rules.empty()) continue;
        for (const auto& rule : item->rules) {
            if (rule.isSpecificFishBased()) {
                description.addFish(rule.fishId, rule.total);
                continue;
            }
            const auto location = rule.useHighestLevel ? highestLocation(fish) : locationAt(fish, rule.locationLevel);
            addGuarantees(addLurePack(description, *item, rule.total, location), rule);
            specificOnly = false;
        }
        if (specificOnly) description.rewardTypes.insert(description.rewardTypes.end(), {FISH, NON_CASE_FISH});
        else description.rewardTypes.push_back(LURE_PACKS);
    }
}

/// A description has one rod pack, which `create` makes from the first weight it meets.
void addRodPack(const FishCatalogue& fish, UIRewardDescription& description, const RodPackItem& item,
                RodPack (*create)(const FishCatalogue&, const RodPackItem::WeightInfo&)) {
    for (const auto& rule : item.rules) {
        for (const auto& weight : rule.weights) {
            if (!description.rodPack) {
                description.rodPack = makeRef<RodPack>(create(fish, weight));
                // Rods are read after lures, so this replaces the location that a lure pack may
                // have set.
                description.fishingLocation = description.rodPack->location;
            }
            // Amounts add up by level, over all rules: 3 and 1 of level 2 with 2 of level 4 give 4
            // and 2.
            description.rodPack->rodLevelAmounts[weight.level] += weight.amount;
        }
    }
    // No weight has been met, so there is no pack to name and no reward type to add.
    if (!description.rodPack) return;
    description.rodPack->rodPackId = item.id;
    description.rewardTypes.push_back(RODS_PACKS);
}

// The type "highest" takes the player's highest location and leaves the weight's own unread.
RodPack rodPackOfItsType(const FishCatalogue& fish, const RodPackItem::WeightInfo& weight) {
    return {.location = weight.rodPackType == "highest" ? highestLocation(fish) : locationNamed(fish, weight.location),
            .rodPackType = weight.rodPackType};
}

RodPack rodPackOfItsLocation(const FishCatalogue& fish, const RodPackItem::WeightInfo& weight) {
    return {.location = locationNamed(fish, weight.location)};
}

void addBoostPack(UIRewardDescription& description, const BoostPackItem& item) {
    // Counts below 1 are skipped, so that they leave no empty entry. Those of several packs add
    // up, while `boostPackId` keeps only the last id.
    for (const auto& [type, count] : item.boosts)
        if (count >= 1) description.boosts[type] += count;
    description.boostPackId = item.id;
    description.rewardTypes.push_back(BOOSTS);
}

Ref<UIRewardDescription> describeLurePack(const FishCatalogue& fish, const FishPackItem& item) {
    const auto description = UIRewardDescription::tagged(LURE_PACKS);
    // The caller must have checked that there is a rule, since an empty list has no front.
    const auto& first = item.rules.front();
    // One pack stands for the whole item: its size and location are those of the first rule, its
    // guarantees those of every rule.
    auto& pack = addLurePack(*description, item, first.total, locationAt(fish, first.locationLevel));
    for (const auto& rule : item.rules) addGuarantees(pack, rule);
    return description;
}

} // namespace

void decorateRewardDescriptionWithPackPreview(const FishCatalogue& fishService, UIRewardDescription& rewardDesc,
                                              const PackItemsPreview& packItemsPreview) {
    addFishPacks(fishService, rewardDesc, packItemsPreview.fishPackItems);
    for (const auto& item : packItemsPreview.rodPackItems)
        if (item) addRodPack(fishService, rewardDesc, *item, rodPackOfItsType);
    for (const auto& item : packItemsPreview.boostPackItems)
        if (item) addBoostPack(rewardDesc, *item);
}

RewardDescriptions describeEachPack(const FishCatalogue& fishService, const PackItemsPreview& packItemsPreview) {
    RewardDescriptions packs;
    for (const auto& item : packItemsPreview.fishPackItems)
        if (item && !item->rules.empty()) packs.push_back(describeLurePack(fishService, *item));
    for (const auto& item : packItemsPreview.rodPackItems) {
        // Made before it is known whether the item yields rods. A null item, or one without
        // weights, leaves it without a rod pack, and it is dropped.
        const auto description = makeRef<UIRewardDescription>();
        if (item) addRodPack(fishService, *description, *item, rodPackOfItsLocation);
        if (description->rodPack) packs.push_back(description);
    }
    for (const auto& item : packItemsPreview.boostPackItems)
        if (item) addBoostPack(*packs.emplace_back(makeRef<UIRewardDescription>()), *item);
    return packs;
}

} // namespace tidelark
