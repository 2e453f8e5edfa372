/*
 * Describes reward items and star rewards for serialization, and counts how many separate rewards
 * an item holds.
 */
#include "services/player/rewards/reward_item.h"

#include "engine/describe/describe.h"
#include "services/player/rewards/pack_items_preview.h"

namespace tidelark {

DESCRIBE(RewardItem::MetaData::Range) {
    FIELDS(min, max);
}

DESCRIBE(RewardItem::MetaData::BagImage) {
    FIELDS(image, disablePreviewImage);
}

DESCRIBE(RewardItem::MetaData) {
    FIELDS(virtualRange, premiumRange, virtualAmount, premiumAmount, bagImage);
}

DESCRIBE(RewardItem) {
    FIELD(id);
    // The key is a C++ keyword, so the member cannot share its name.
    FIELD_AS(virtualCoins, "virtual");
    FIELDS(premium, adventureCurrency, rewardSeasonPoints, ticketsH2H, ticketsBattle, ticketsTournament, fishPackIds,
           rodPackIds, boostPackIds, boosts, unlocks, rewardSeasonStageUnlocks, packItemsPreview, metadata);
}

DESCRIBE(FishStarRewardItem) {
    FIELDS(rarity, stars, currencyType, boostType, amount);
}

DESCRIBE(LocationStarRewardItem) {
    FIELDS(level, starPoints, rewardId);
}

int RewardItem::getNumberOfRewards() const {
    const int amounts[] = {rewardSeasonPoints,      virtualCoins, premium, ticketsH2H, ticketsBattle, ticketsTournament,
                           rewardSeasonStageUnlocks};
    // Counts entries, not quantities: a boost with an amount of 5 adds one.
    const auto packs = fishPackIds.size() + rodPackIds.size() + boostPackIds.size() + boosts.size();
    // Each amount above zero adds one, whatever its size. With premium 50, ticketsH2H 2 and two
    // fish packs, the result is 2 + 2 = 4.
    return int(packs) + int(std::ranges::count_if(amounts, [](int amount) { return amount > 0; }));
}

} // namespace tidelark
