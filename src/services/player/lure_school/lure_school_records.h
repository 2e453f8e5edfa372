// The lure school is the path that a new player follows: tiers of tasks, each of which unlocks features.
#pragma once

#include "services/player/records/game_action.h"

#include <vector>

namespace tidelark {

enum class LureSchoolUnlock {
    Casting,
    Adventures,
    PrizeWheel,
    Rods,
    Tournaments,
    Seasons,
    StoreLocationBoxes,
    HeadToHead,
    LuckBoost,
    SpeedBoost
};

/// One tier.
struct LureSchoolItem {
    struct Metadata {
        std::string detailsLink;
        std::string locTitle;
        std::string locBody;
    };

    std::string id;
    std::string group;
    Ref<GameActionConfig::Item> gameActionConfigItem;
    /// The first names the tier.
    std::vector<LureSchoolUnlock> unlocks;
    std::string rewardId;
    Ref<Metadata> metadata;

    std::string getLocalizedName() const;
    std::string getLocalizedDescription() const;
    std::string getlocalizedMission() const;
    /// The name of its picture: none, as the screens bring their own.
    std::string getSprite(bool glow) const { return {}; }
};

struct LureSchoolUserData {
    /// Of the active tier.
    int itemProgress = 0;
    std::vector<std::string> skippedItemIds;
    std::vector<std::string> completedItemIds;
    std::string activeItemId;
    bool enabled = false;
    std::string group;

    bool isCompletedOrSkipped(const std::string& itemId) const;
};

struct LureSchoolRewardDefn {
    int64_t id = 0;
    std::string itemId;
    int virtualCoins = 0;
    BagType cueBagType{};
    int cueTier = 0;
};

} // namespace tidelark
