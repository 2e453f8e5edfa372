// The definition of what a reward will give, and the star rewards of the static game data.
#pragma once

#include "engine/object/containers.h"
#include "engine/object/object.h"
#include "services/player/gamedata/fishing_enums.h"
#include "services/player/store/currency_price.h"

#include <optional>

namespace tidelark {

struct PackItemsPreview;

struct RewardItem {
    struct MetaData {
        struct Range {
            int min = 0;
            int max = 0;
        };

        struct BagImage {
            std::string image;
            std::optional<bool> disablePreviewImage;
        };

        std::optional<Range> virtualRange;
        std::optional<Range> premiumRange;
        std::optional<int> virtualAmount;
        std::optional<int> premiumAmount;
        Ref<BagImage> bagImage;
        /// The reward service chose the rod pack's location.
        bool usesRodPackAutoLocation = false;
    };

    std::string id;
    int virtualCoins = 0;
    int premium = 0;
    int adventureCurrency = 0;
    int rewardSeasonPoints = 0;
    int ticketsH2H = 0;
    int ticketsBattle = 0;
    int ticketsTournament = 0;
    std::vector<std::string> fishPackIds;
    std::vector<std::string> rodPackIds;
    std::vector<std::string> boostPackIds;
    OrderedMap<BoostType, int> boosts;
    std::vector<std::string> unlocks;
    int rewardSeasonStageUnlocks = 0;
    Ref<PackItemsPreview> packItemsPreview;
    Ref<MetaData> metadata;

    /// The lines it takes on screen. Adventure currency and unlocks take none.
    int getNumberOfRewards() const;
};

struct FishStarRewardItem {
    RarityType rarity{};
    int stars = 0;
    std::optional<CurrencyType> currencyType;
    std::optional<BoostType> boostType;
    int amount = 0;

    bool isCurrencyTypeReward() const { return currencyType.has_value(); }
    bool isBoostTypeReward() const { return boostType.has_value(); }
};

struct LocationStarRewardItem {
    int level = 0;
    int starPoints = 0;
    std::string rewardId;
};

} // namespace tidelark
