// The static half of RewardService: merging rewards, and reading reward ids.
#include "engine/describe/enums.h"
#include "engine/strings/strings.h"
#include "services/progression/rewards/reward_service.h"

namespace tidelark {

namespace {

// The dots on both sides make it match only a whole part inside an id: "a.highest-unlocked-tier.b"
// matches, but an id that ends with the tier part does not.
constexpr auto autoTierRewardIdSubString = ".highest-unlocked-tier.";

// A template because it serves different reward types, which need only share these field names.
void addCurrenciesAndBoosts(auto& total, const auto& reward) {
    total.virtualCoins += reward.virtualCoins;
    total.premium += reward.premium;
    total.rewardSeasonPoints += reward.rewardSeasonPoints;
    total.ticketsH2H += reward.ticketsH2H;
    total.ticketsBattle += reward.ticketsBattle;
    total.ticketsTournament += reward.ticketsTournament;
    for (const auto& [boost, count] : reward.boosts) total.boosts[boost] += count;
}

// Keeps ids unique and in order of first appearance: adding {"a", "", "b"} to {"a"} gives {"a",
// "b"}.
void addNewIds(std::vector<std::string>& total, const std::vector<std::string>& ids) {
    for (const auto& id : ids)
        if (!id.empty() && !contains(total, id)) total.push_back(id);
}

bool holdSameThing(const FishRewardPack& a, const FishRewardPack& b) {
    return a.fishId == b.fishId;
}

// Rods of one location but of different levels stay separate packs.
bool holdSameThing(const RodRewardPack& a, const RodRewardPack& b) {
    return a.locationId == b.locationId && a.level == b.level;
}

template <class Pack>
void addPacks(std::vector<Pack>& total, const std::vector<Pack>& packs) {
    for (const Pack& pack : packs) {
        const auto held = std::ranges::find_if(total, [&](const Pack& other) { return holdSameThing(pack, other); });
        // A pack already held takes on the count whatever it is; a pack not yet held is added only
        // with a count of at least 1. Holding 3 of one fish, then adding 2 of it and 0 of another,
        // leaves a single pack of 5.
        if (held != total.end()) held->addCount(pack.count);
        else if (pack.count >= 1) total.push_back(pack);
    }
}

// Leaves out the id and `clubSeasonPoints`, which `aggregateRewardedItem` handles itself.
void addContents(RewardedItem& total, const auto& reward) {
    addCurrenciesAndBoosts(total, reward);
    addPacks(total.fishPacks, reward.fishPacks);
    addPacks(total.rodPacks, reward.rodPacks);
}

// Counts parts from 1 at the end, so 0 is not allowed: in "a.b.c", 1 reads "c" and 2 reads "b".
// Too few parts or an unknown name gives `special`.
BagType bagTypeOfPart(std::string_view rewardId, size_t partFromEnd) {
    const auto parts = split(rewardId, '.');
    // Must come before the subtraction below, which is unsigned and would wrap around.
    if (parts.size() < partFromEnd) return BagType::special;
    return parseEnum<BagType>(parts[parts.size() - partFromEnd]).value_or(BagType::special);
}

} // namespace

void RewardService::aggregateRewardItem(RewardItem& aggregatedRewardItem, const Ref<RewardItem>& rewardItem) {
    if (!rewardItem) return;
    addCurrenciesAndBoosts(aggregatedRewardItem, *rewardItem);
    addNewIds(aggregatedRewardItem.fishPackIds, rewardItem->fishPackIds);
    addNewIds(aggregatedRewardItem.rodPackIds, rewardItem->rodPackIds);
    addNewIds(aggregatedRewardItem.boostPackIds, rewardItem->boostPackIds);
}

void RewardService::aggregateRewardedItem(RewardedItem& aggregatedRewardedItem, const Ref<RewardedItem>& rewardedItem) {
    if (!rewardedItem) return;
    // The last id that is not empty wins, so the order of merging matters for the id.
    if (!rewardedItem->id.empty()) aggregatedRewardedItem.id = rewardedItem->id;
    aggregatedRewardedItem.clubSeasonPoints += rewardedItem->clubSeasonPoints;
    addContents(aggregatedRewardedItem, *rewardedItem);
}

Ref<RewardedItem> RewardService::GetRewardedItemFromRewardInstance(const Ref<RewardInstance>& rewardInstance) {
    if (!rewardInstance) return {};
    const auto rewarded = makeRef<RewardedItem>();
    addContents(*rewarded, *rewardInstance);
    return rewarded;
}

int RewardService::getNumberOfRewards(const std::vector<Ref<RewardItem>>& rewardItems) {
    RewardItem total;
    // Merging first means that a pack id found in several items is counted from one entry.
    for (const auto& item : rewardItems) aggregateRewardItem(total, item);
    return total.getNumberOfRewards();
}

int RewardService::getNumberOfRewarded(const std::vector<Ref<RewardedItem>>& rewardedItems) {
    RewardedItem total;
    // Packs of the same thing become one here, with their counts added, before the total is asked
    // for its number.
    for (const auto& item : rewardedItems) aggregateRewardedItem(total, item);
    return total.getNumberOfRewards();
}

bool RewardService::isHighestTierReward(std::string_view id) {
    return containsText(id, autoTierRewardIdSubString);
}

BagType RewardService::getBagTypeFromRewardId(std::string_view rewardId) {
    return bagTypeOfPart(rewardId, 1);
}

BagType RewardService::getBagTypeFromRewardIdLocationPack(std::string_view rewardId) {
    return bagTypeOfPart(rewardId, 2);
}

} // namespace tidelark
