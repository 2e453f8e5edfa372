// Claiming, extending and buying in an adventure, and reading its group's leaderboard.
#pragma once

#include "connection/commands/client_command.h"
#include "services/player/rewards/rewarded_item.h"
#include "services/progression/adventures/adventure_rewards.h"

namespace tidelark {

/// The adventure's page and results say why a claim was refused and stay open.
struct ClaimAdventureRewardCommand : ClientCommand {
    static constexpr bool callerHandlesRefusal = true;
    struct Params {
        std::string adventureId;
        int itemIndex = 0;
        bool isTierReward = false;
    };
    struct Result {
        Ref<AdventureReward> adventureReward;
    };
};

struct GetAdventureLeaderboardCommand : NonTransactionCommand {
    struct Params {
        std::string adventureGroupId;
    };
    struct Result {
        Ref<AdventureLeaderboard> leaderboard;
    };
};

struct ExtendAdventureCommand : ClientCommand {
    struct Params {
        std::string adventureId;
    };
};

struct PurchaseAdventureStoreItemCommand : ClientCommand {
    struct Params {
        std::string adventureId;
        std::string adventureStoreItemId;
    };
    struct Result {
        std::vector<Ref<RewardedItem>> rewardedItems;
    };
};

} // namespace tidelark
