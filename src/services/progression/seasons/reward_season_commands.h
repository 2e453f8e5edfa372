// Claiming a stage's reward, and buying a stage.
#pragma once

#include "connection/commands/client_command.h"
#include "services/player/rewards/rewarded_item.h"
#include "services/player/store/currency_price.h"

namespace tidelark {

/// The season's screen says why a claim was refused and stays open.
struct ClaimRewardSeasonRewardCommand : ClientCommand {
    static constexpr bool callerHandlesRefusal = true;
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
    static constexpr bool callerHandlesRefusal = true;
    struct Params {
        std::string seasonId;
        int stage = 0;
        CurrencyPrice expectedPrice;
    };
};

} // namespace tidelark
