// The results of a duel and of a battle, as their reward grants describe them.
#pragma once

#include "services/player/gamedata/fishing_enums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tidelark {

// Outcome of one duel as its grant carries it, with the bag and medal awards each given a status
// of their own.
struct h2HRewardsDefn {
    enum class PlacementType { WON, LOST, TIED };
    enum class MysteryBagAwardType { AWARDED, NONE_MAXED_OUT };
    enum class BagAssetType { rods, lures };
    enum class MedalAwardType { NONE, AWARDED, NONE_MAXED_OUT };

    int64_t id = 0;
    std::vector<std::string> rewardIds;
    std::string matchId;
    PlacementType placementType{};
    int place = 0;
    int coinsWon = 0;
    // Starts as AWARDED, since that is the first enumerator, whereas medalAwardType starts as
    // NONE.
    MysteryBagAwardType mysteryBagAwardType{};
    // Not optional, so it holds a value even when no bag was awarded. Read it together with
    // mysteryBagAwardType.
    BagType mysteryBagType{};
    BagAssetType mysteryBagAssetType{};
    int medals = 0;
    int possibleTrophiesEarned = 0;
    int opponentsTrophiesEarned = 0;
    MedalAwardType medalAwardType{};
};

struct BattleRewardDefn {
    int64_t id = 0;
    std::string battleId;
    std::string winnerUserId;
    int place = 0;
    bool isFinalStage = false;
    std::optional<BagType> clubBagType;
    int stageCount = 0;

    // Tests only that a bag type is present, not whether the bag was claimed.
    bool hasMysteryBagToClaim() const { return clubBagType.has_value(); }
};

} // namespace tidelark
