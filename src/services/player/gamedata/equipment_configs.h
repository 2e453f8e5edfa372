// The upgrade steps of lures and rods, and the tuning of the reel fight.
#pragma once

#include "engine/object/object.h"
#include "services/player/gamedata/fishing_enums.h"
#include "services/player/store/currency_price.h"

namespace tidelark {

struct LureUpgradeConfig {
    RarityType rarity{};
    int level = 0;
    /// The copies of the lure that this level needs.
    int instances = 0;
    int coinCost = 0;
    int xpGained = 0;
    float weightIncreasePct = 0;
    float pctChanceIncrease = 0;

    // Derived once the whole document is read.
    float currentChance = 0;
    /// Empty at the top level.
    Ref<LureUpgradeConfig> nextLevelLureUpgradeConfig;
    Handle<LureUpgradeConfig> highestLevelLureUpgradeConfig;
};

struct RodUpgradeConfig {
    int level = 0;
    /// The level and the number of the rods to trade in.
    int requiredLevel = 0;
    int amount = 0;
};

struct RedrawRodPerksConfig {
    CurrencyPrice cost;
    CurrencyPrice bulkCost;
    int bulkDrawAmount = 0;
};

struct SweetSpotConfig {
    RarityType fishRarity{};
    bool moving = false;
    double moveChanceDouble = 0;
    bool widthChanging = false;
    double widthChangeChanceDouble = 0;
    double maxWidth = 0;
    double minWidth = 0;
    double timeToTarget = 0;
    double timeToCheck = 0;
};

struct ReelInputConfigItem {
    ReelInputDifficultyType difficulty{};
    float sweetSpotLeft = 0;
    float sweetSpotRight = 0;
    float timeToFillMin = 0;
    float timeToFillMax = 0;
    int easeCurveType = 0;
};

} // namespace tidelark
