/*
 * Maps the reward records to their serialized fields and counts the lines a granted reward fills
 * on screen. Coins sit in `virtualCoins` but are serialized as "virtual", a C++ keyword that can't
 * name a member.
 */
#include "services/player/rewards/rewarded_item.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(FishRewardPack) {
    FIELDS(fishId, count);
}

DESCRIBE(RodRewardPack) {
    FIELDS(locationId, level, count);
}

DESCRIBE(RewardedItem) {
    FIELD(id);
    FIELD_AS(virtualCoins, "virtual");
    FIELDS(premium, adventureCurrency, rewardSeasonPoints, clubSeasonPoints, ticketsH2H, ticketsBattle,
           ticketsTournament, fishPacks, rodPacks, boosts, attributes);
}

DESCRIBE(RewardInstance::Attributes) {
    FIELD(bagType);
}

DESCRIBE(RewardInstance) {
    FIELD(id);
    FIELD_AS(virtualCoins, "virtual");
    FIELDS(premium, adventureCurrency, rewardSeasonPoints, ticketsH2H, ticketsBattle, ticketsTournament,
           practiceTickets, fishPacks, rodPacks, boosts);
}

DESCRIBE(ClaimedRewardGrant) {
    FIELDS(grantId, rewardedItems);
}

DESCRIBE(LevelUpReward) {
    FIELDS(newLevel, rewardedItem);
}

// An amount above zero adds one line however large it is, while packs, boosts and attributes add
// one per entry. So 500 coins, 2 premium and two fish packs make 4 lines.
int RewardedItem::getNumberOfRewards() const {
    const int64_t amounts[] = {rewardSeasonPoints, virtualCoins,  premium,          clubSeasonPoints,
                               ticketsH2H,         ticketsBattle, ticketsTournament};
    const auto packs = fishPacks.size() + rodPacks.size() + boosts.size() + attributes.size();
    return int(packs) + int(std::ranges::count_if(amounts, [](int64_t amount) { return amount > 0; }));
}

} // namespace tidelark
