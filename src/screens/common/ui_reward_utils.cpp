/*
 * Turns reward definitions, grants, store items and leaderboard prizes into the descriptions that
 * screens show. Small helpers fill in one part and its tag together. On top of them,
 * getRewardDescription gathers a reward into one description, while the flattened variants give a
 * list with currencies first, then packs or their contents. The decorate methods pair what was
 * granted with what was promised by position, so the order of these lists matters. Descriptions
 * are handled by reference, and a change to one shows wherever it is listed.
 */
#include "screens/common/ui_reward_utils.h"

#include "screens/common/game_ui_utils.h"
#include "screens/common/pack_previews.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/store/store_item_defn.h"
#include "services/progression/adventures/adventure_rewards.h"
#include "services/progression/rewards/reward_service.h"

namespace tidelark {
namespace {

using enum RewardTypes;
using Boosts = OrderedMap<BoostType, int>;

using Catalogues = RewardCatalogues;

Ref<RewardItem> definitionOf(const Catalogues& catalogues, const std::string& rewardId) {
    return catalogues.rewards->rewardItemFromRewardId(rewardId);
}

// Field and tag change together or not at all: an amount of 0 or less adds no tag, so a
// description without tags has nothing to show.
void setAmount(UIRewardDescription& description, RewardTypes type, int UIRewardDescription::* field, int64_t amount) {
    if (amount <= 0) return;
    description.*field = int(amount);
    description.rewardTypes.push_back(type);
}

/// The currencies of a definition or a grant.
template <class Reward>
Ref<UIRewardDescription> currenciesOf(const Reward& reward) {
    // Works for both reward types because they name these three amounts alike. The tags come out
    // in enumerator order.
    const auto description = makeRef<UIRewardDescription>();
    setAmount(*description, PREMIUM, &UIRewardDescription::premium, reward.premium);
    setAmount(*description, VIRTUAL, &UIRewardDescription::virtualCoins, reward.virtualCoins);
    setAmount(*description, REWARD_SEASON_POINTS, &UIRewardDescription::rewardSeasonPoints, reward.rewardSeasonPoints);
    return description;
}

// Dropping the zero counts first lets callers use an empty map to mean that there is no boost.
Boosts positive(const Boosts& boosts) {
    Boosts kept;
    for (const auto& [type, count] : boosts)
        if (count > 0) kept[type] = count;
    return kept;
}

// Adds the tag even for a grant without lures, so callers check fishPacks first. Two packs for the
// same fish stay two entries.
void addLures(UIRewardDescription& description, const RewardedItem& grant) {
    for (const auto& pack : grant.fishPacks) description.fish.push_back({pack.fishId, int(pack.count)});
    description.rewardTypes.push_back(FISH);
}

void addRods(const Catalogues& catalogues, UIRewardDescription& description, const RewardedItem& grant) {
    for (const auto& pack : grant.rodPacks) {
        const auto location = catalogues.fish->getFishingLocationConfig(pack.locationId);
        // The rod pack made here carries just the location; the level and other details of the rod
        // are in the grant's own pack.
        description.rods.push_back({pack, makeRef<UIRewardDescription::RodPack>(location)});
        // With rods from several locations, the last one remains as the description's location.
        description.fishingLocation = location;
    }
    description.rewardTypes.push_back(ROD);
}

// Replaces the boosts that the description had, so it is meant to be called once for each
// description.
void addBoosts(UIRewardDescription& description, Boosts boosts) {
    description.boosts = std::move(boosts);
    description.rewardTypes.push_back(BOOSTS);
}

// The reference is to the description itself, not to the slot in the vector, so it stays good when
// the list grows.
UIRewardDescription& append(RewardDescriptions& list, const std::string& rewardId = {}) {
    return *list.emplace_back(makeRef<UIRewardDescription>(rewardId));
}

/// What a place on a leaderboard wins, apart from its packs.
RewardDescriptions placementRewards(int coins, int cash, int seasonPoints, const Boosts& boosts) {
    RewardDescriptions list;
    // The amount is checked before append, because setAmount would skip a zero but the empty
    // description would already be in the list. 100 coins and no cash give one entry.
    if (coins > 0) setAmount(append(list), VIRTUAL, &UIRewardDescription::virtualCoins, coins);
    if (cash > 0) setAmount(append(list), PREMIUM, &UIRewardDescription::premium, cash);
    if (seasonPoints > 0)
        setAmount(append(list), REWARD_SEASON_POINTS, &UIRewardDescription::rewardSeasonPoints, seasonPoints);
    // Each boost type gets a description of its own here, so none of them looks like a case of
    // several boosts.
    for (const auto& boost : positive(boosts)) addBoosts(append(list), {boost});
    return list;
}

template <class Item>
using PacksByBag = OrderedMap<BagType, Ref<Item>>;
// Points to one of the pack lists in PackItemsPreview, so that the helpers below serve lures, rods
// and boosts alike.
template <class Item>
using PreviewList = std::vector<Ref<Item>> PackItemsPreview::*;

template <class Item>
void appendPack(const Catalogues& catalogues, RewardDescriptions& list, PreviewList<Item> kind, const Ref<Item>& item) {
    if (!item) return;
    // Wraps the single item in a preview of its own, so it is described by the same function as
    // the packs of a reward definition.
    PackItemsPreview preview;
    preview.*kind = {item};
    decorateRewardDescriptionWithPackPreview(catalogues.fish, append(list), preview);
}

template <class Item>
void appendPacksOfBag(const Catalogues& catalogues, RewardDescriptions& list, PreviewList<Item> kind,
                      const PacksByBag<Item>& packs, std::optional<BagType> bag, int amount) {
    // An amount of 3 gives three separate descriptions of the same pack. Without a bag type the
    // loop doesn't run, and appendPack drops a bag that has no item.
    for (int count = 0; bag && count < amount; ++count) appendPack(catalogues, list, kind, valueOr(packs, *bag));
}

template <class Item>
void appendPacksById(const Catalogues& catalogues, RewardDescriptions& list, PreviewList<Item> kind,
                     const PacksByBag<Item>& packs, const std::vector<std::string>& ids) {
    for (const auto& id : ids) {
        // The packs are keyed by bag, so an id has to be searched for among the values, past bags
        // without an item. An id that isn't found is skipped, and one listed twice gives two
        // entries.
        const auto found = std::ranges::find_if(packs, [&](auto& bag) { return bag.second && bag.second->id == id; });
        if (found != packs.end()) appendPack(catalogues, list, kind, found->second);
    }
}

RewardDescriptions withPreviews(RewardDescriptions descriptions, const RewardDescriptions& previews) {
    // Stops at the shorter list: with three descriptions and two previews, the third keeps the
    // preview it had. Empty entries are passed over but still take up their position.
    for (size_t index = 0; index < std::min(descriptions.size(), previews.size()); ++index)
        if (descriptions[index]) descriptions[index]->previewDescription = previews[index];
    return descriptions;
}

} // namespace

Ref<UIRewardDescription> UIRewardUtils::getRewardDescription(const Catalogues& catalogues,
                                                             const std::string& rewardId) {
    // An unknown id gives no description, which the list builders below leave out.
    const auto definition = definitionOf(catalogues, rewardId);
    return definition ? getRewardDescription(catalogues, definition) : nullptr;
}

// The definition must exist, since it is read at once; the overload that takes an id checks this
// first.
Ref<UIRewardDescription> UIRewardUtils::getRewardDescription(const Catalogues& catalogues,
                                                             const Ref<RewardItem>& rewardItem) {
    const auto description = currenciesOf(*rewardItem);
    description->rewardId = rewardItem->id;
    if (const auto& metadata = rewardItem->metadata) {
        description->premiumRange = metadata->premiumRange;
        description->virtualCoinRange = metadata->virtualRange;
        // A range tag is added after the season points, which the sort below puts right: PREMIUM,
        // REWARD_SEASON_POINTS, PREMIUM_RANGE becomes PREMIUM, PREMIUM_RANGE,
        // REWARD_SEASON_POINTS.
        if (metadata->premiumRange) description->rewardTypes.push_back(PREMIUM_RANGE);
        if (metadata->virtualRange) description->rewardTypes.push_back(VIRTUAL_RANGE);
        // Each range goes behind its currency.
        std::ranges::sort(description->rewardTypes);
    }
    // Comes after the sort, so the tags that the packs add keep the order in which they were
    // added.
    if (const auto& packs = rewardItem->packItemsPreview)
        decorateRewardDescriptionWithPackPreview(catalogues.fish, *description, *packs);
    return description;
}

Ref<UIRewardDescription> UIRewardUtils::getRewardDescription(const Catalogues& catalogues,
                                                             const Ref<RewardedItem>& rewardedItem) {
    // An empty grant gives an empty reference, which withPreviews allows for.
    if (!rewardedItem) return {};
    const auto description = currenciesOf(*rewardedItem);
    description->rewardId = rewardedItem->id;
    if (!rewardedItem->fishPacks.empty()) addLures(*description, *rewardedItem);
    if (!rewardedItem->rodPacks.empty()) addRods(catalogues, *description, *rewardedItem);
    // Filtered before the check, so a grant whose boost counts are all zero gets no BOOSTS tag.
    if (auto boosts = positive(rewardedItem->boosts); !boosts.empty()) addBoosts(*description, std::move(boosts));
    return description;
}

Ref<UIRewardDescription> UIRewardUtils::getRewardDescription(const Ref<FishStarRewardItem>& fishStarRewardItem) {
    const auto& reward = *fishStarRewardItem;
    const auto description = makeRef<UIRewardDescription>();
    if (reward.currencyType == CurrencyType::Premium) {
        description->premium = reward.amount;
        description->rewardTypes = {PREMIUM};
    } else if (reward.currencyType == CurrencyType::Virtual) {
        description->virtualCoins = reward.amount;
        description->rewardTypes = {VIRTUAL};
    } else if (!reward.currencyType && reward.boostType) {
        // A boost counts only when no currency type is set. A reward with neither comes back
        // without tags.
        addBoosts(*description, {{*reward.boostType, reward.amount}});
    }
    return description;
}

RewardDescriptions UIRewardUtils::getRewardDescriptions(const Catalogues& catalogues,
                                                        const std::vector<std::string>& rewardIds) {
    // Rewards that are unknown or have nothing to show are left out, so a position in the result
    // needn't match one in rewardIds.
    RewardDescriptions list;
    for (const auto& id : rewardIds)
        if (const auto description = getRewardDescription(catalogues, id);
            description && !description->rewardTypes.empty())
            list.push_back(description);
    return list;
}

RewardDescriptions UIRewardUtils::getRewardDescriptionsForStoreItems(const Catalogues& catalogues,
                                                                     const Ref<StoreItemDefn>& storeItemDefn,
                                                                     bool applyMultipliers) {
    const auto& item = *storeItemDefn;
    RewardDescriptions list;
    // Multipliers and pictures are matched by the position in rewardIds, which is why skipped
    // rewards still advance the index.
    for (size_t index = 0; index < item.rewardIds.size(); ++index) {
        const auto description = getRewardDescription(catalogues, item.rewardIds[index]);
        if (!description || description->rewardTypes.empty()) continue;
        // A reward beyond the end of the multipliers keeps the default of 1.
        if (index < item.multipliers.size()) description->multiplier = item.multipliers[index];
        if (item.metadata && index < item.metadata->items.size())
            description->metaData.image = item.metadata->items[index].image;
        // Repeats the reference, not the object: a multiplier of 3 lists one description three
        // times, and a multiplier of 0 still lists it once. Without applyMultipliers it is listed
        // once, and the screen can read the multiplier from the description.
        list.insert(list.end(), applyMultipliers ? std::max(1, description->multiplier) : 1, description);
    }
    return list;
}

RewardDescriptions UIRewardUtils::getRewardDescriptions(const Catalogues& catalogues,
                                                        const Ref<BagRewardPreview::RewardDefn>& dataReward) {
    const auto& band = *dataReward;
    const auto data = cachedGameData();
    // Currencies and boosts lead the list; the packs follow, one entry for each pack won.
    auto list = placementRewards(band.coins, band.cash, band.seasonPoints, band.boosts);
    appendPacksOfBag(catalogues, list, &PackItemsPreview::fishPackItems, data->fishPackItemsByBag, band.fishPackBagType,
                     band.fishPackAmount);
    appendPacksOfBag(catalogues, list, &PackItemsPreview::rodPackItems, data->rodPackItemsByBag, band.rodPackBagType,
                     band.rodPackAmount);
    return list;
}

RewardDescriptions UIRewardUtils::getRewardDescriptions(const Catalogues& catalogues,
                                                        const Ref<AdventureGroupRewardDefn>& dataReward) {
    const auto& place = *dataReward;
    const auto data = cachedGameData();
    // Passes 0 for the season points, which adds no entry for them.
    auto list = placementRewards(place.coins, place.cash, 0, place.boosts);
    // These prizes name their packs by id, where the leaderboard bands above give a bag type and
    // an amount.
    appendPacksById(catalogues, list, &PackItemsPreview::fishPackItems, data->fishPackItemsByBag, place.fishPackIds);
    appendPacksById(catalogues, list, &PackItemsPreview::rodPackItems, data->rodPackItemsByBag, place.rodPackIds);
    appendPacksById(catalogues, list, &PackItemsPreview::boostPackItems, data->boostPackItemsByBag, place.boostPackIds);
    return list;
}

RewardDescriptions UIRewardUtils::getFlattenedRewardDescriptionsFromRewardId(const Catalogues& catalogues,
                                                                             const std::string& rewardId) {
    const auto definition = definitionOf(catalogues, rewardId);
    return definition ? getFlattenedRewardDescriptionsFromRewardItem(catalogues, definition) : RewardDescriptions();
}

RewardDescriptions UIRewardUtils::getFlattenedRewardDescriptionsFromRewardItem(const Catalogues& catalogues,
                                                                               const Ref<RewardItem>& rewardItem) {
    // The gathered description is only a step on the way to one entry for each currency. Those
    // entries carry no reward id, unlike the packs below.
    auto list = currenciesOf(*rewardItem)->getFlattenedRewards();
    if (rewardItem->packItemsPreview)
        for (const auto& pack : describeEachPack(catalogues.fish, *rewardItem->packItemsPreview))
            list.emplace_back(pack)->rewardId = rewardItem->id;
    // All the boosts of the definition share one entry here, where getFlattenedRewards would split
    // them by type.
    if (!rewardItem->boosts.empty()) addBoosts(append(list), rewardItem->boosts);
    return list;
}

RewardDescriptions
UIRewardUtils::getFlattenedRewardDescriptionsFromRewardedItem(const Catalogues& catalogues,
                                                              const Ref<RewardedItem>& rewardedItem) {
    const auto& grant = *rewardedItem;
    auto list = currenciesOf(grant)->getFlattenedRewards();
    // Lures of all fish stay together in one entry, and so do the rods. This matches a definition
    // that shows one case for them, so the preview can be paired by position.
    if (!grant.fishPacks.empty()) addLures(append(list, grant.id), grant);
    if (!grant.rodPacks.empty()) addRods(catalogues, append(list, grant.id), grant);
    if (!grant.boosts.empty()) addBoosts(append(list, grant.id), positive(grant.boosts));
    return list;
}

RewardDescriptions
UIRewardUtils::getFlattenedRewardDescriptionsFromRewardInstance(const Catalogues& catalogues,
                                                                const Ref<RewardInstance>& instance) {
    return getFlattenedRewardDescriptionsFromRewardedItem(catalogues,
                                                          RewardService::GetRewardedItemFromRewardInstance(instance));
}

RewardDescriptions
UIRewardUtils::decorateRewardedDescriptionsWithPreviewInfo(const Catalogues& catalogues, const std::string& rewardId,
                                                           const Ref<RewardedItem>& resultRewardedItem) {
    // Both lists start with the currencies. For 50 coins and one lure pack, the granted coins meet
    // the promised coins at 0 and the lures meet their case at 1.
    return withPreviews(getFlattenedRewardDescriptionsFromRewardedItem(catalogues, resultRewardedItem),
                        getFlattenedRewardDescriptionsFromRewardId(catalogues, rewardId));
}

RewardDescriptions
UIRewardUtils::decorateRewardedDescriptionsWithPreviewInfo(const Catalogues& catalogues,
                                                           const RewardDescriptions& previewDescriptions,
                                                           const std::vector<Ref<RewardedItem>>& rewardedItems) {
    RewardDescriptions list;
    // Adds an entry even for an empty grant, so that grant and preview keep the same position. The
    // caller has to pass both lists in the same order.
    for (const auto& grant : rewardedItems) list.push_back(getRewardDescription(catalogues, grant));
    return withPreviews(std::move(list), previewDescriptions);
}

void UIRewardUtils::mergeDescriptions(const Ref<UIRewardDescription>& primary,
                                      const Ref<UIRewardDescription>& secondary) {
    // A copy, because the two may be one object.
    primary->mergeFrom(UIRewardDescription(*secondary));
}

Ref<UIRewardDescription> UIRewardUtils::mergeDescriptions(const RewardDescriptions& descriptions) {
    // Merging into a new description leaves the given ones unchanged, which matters because other
    // lists may share them. An empty list gives a description without tags.
    const auto merged = makeRef<UIRewardDescription>();
    for (const auto& description : descriptions) merged->mergeFrom(*description);
    return merged;
}

RewardDescriptions UIRewardUtils::mergeAllButCaseContents(const RewardDescriptions& descriptions) {
    RewardDescriptions list, loose;
    for (const auto& description : descriptions) (description->isCaseContents() ? list : loose).push_back(description);
    // The merged rest goes to the front: coins, lures from a case and cash become coins with cash,
    // then the lures. Even a single loose reward passes through the merge and comes out as a new
    // description, without its reward id or preview.
    if (!loose.empty()) list.insert(list.begin(), mergeDescriptions(loose));
    return list;
}

std::vector<UIRewardUtils::BoostPackInfo> UIRewardUtils::getBoosts(const Boosts& boosts) {
    std::vector<BoostPackInfo> lines;
    // The lines follow the order of the map, without boosts whose count is 0 or less.
    for (const auto& [type, count] : positive(boosts)) lines.push_back({type, count});
    return lines;
}

std::string UIRewardUtils::getLocalizedCurrencyName(CurrencyType currencyType) {
    return GameUIUtils::getLocalizedCurrencyName(currencyType);
}

} // namespace tidelark
