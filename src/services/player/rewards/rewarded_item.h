// What a claim, a purchase or a command actually gave.
#pragma once

#include "engine/json/json.h"
#include "engine/object/containers.h"
#include "engine/object/object.h"
#include "services/player/gamedata/fishing_enums.h"

#include <optional>

namespace tidelark {

struct FishRewardPack {
    std::string fishId;
    int64_t count = 0;

    int64_t addCount(int64_t amount) { return count += amount; }
};

struct RodRewardPack {
    std::string locationId;
    int level = 0;
    int64_t count = 0;

    int64_t addCount(int64_t amount) { return count += amount; }
};

struct RewardedItem {
    std::string id;
    int64_t virtualCoins = 0;
    int64_t premium = 0;
    /// By the currency's id.
    OrderedMap<std::string, int64_t> adventureCurrency;
    int rewardSeasonPoints = 0;
    int clubSeasonPoints = 0;
    int ticketsH2H = 0;
    int ticketsBattle = 0;
    int ticketsTournament = 0;
    std::vector<FishRewardPack> fishPacks;
    std::vector<RodRewardPack> rodPacks;
    OrderedMap<BoostType, int> boosts;
    OrderedMap<std::string, Json> attributes;

    /// The lines it takes on screen. Adventure currency takes none.
    int getNumberOfRewards() const;
};

/// A reward as a mission's configuration states it.
struct RewardInstance {
    struct Attributes {
        std::optional<BagType> bagType;
    };

    std::string id;
    int64_t virtualCoins = 0;
    int64_t premium = 0;
    int64_t adventureCurrency = 0;
    int rewardSeasonPoints = 0;
    int ticketsH2H = 0;
    int ticketsBattle = 0;
    int ticketsTournament = 0;
    int practiceTickets = 0;
    std::vector<FishRewardPack> fishPacks;
    std::vector<RodRewardPack> rodPacks;
    OrderedMap<BoostType, int> boosts;
};

struct ClaimedRewardGrant {
    int64_t grantId = 0;
    std::vector<Ref<RewardedItem>> rewardedItems;
};

struct LevelUpReward {
    int newLevel = 0;
    Ref<RewardedItem> rewardedItem;
};

} // namespace tidelark
