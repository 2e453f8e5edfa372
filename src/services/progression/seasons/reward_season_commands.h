// Claiming a stage's reward, and buying a stage.
#pragma once

#include "connection/commands/client_command.h"
#include "services/player/rewards/rewarded_item.h"
#include "services/player/store/currency_price.h"

namespace tidelark {

struct ClaimRewardSeasonRewardCommand : ClientCommand {
    struct Params {
        std::string seasonId;
        int stage = 0;
        bool standard = false;
    };
    struct Result {
        Ref<RewardedItem> rewardedItem;
    };
};

struct PurchaseRewardSeasonStageUnlockCommand : ClientCommand {
    struct Params {
        std::string seasonId;
        int stage = 0;
        CurrencyPrice expectedPrice;
    };
};

} // namespace tidelark
