// Unlocking, speeding up and opening bags.
#pragma once

#include "connection/commands/client_command.h"
#include "services/player/records/mystery_box_user_data.h"
#include "services/player/rewards/rewarded_item.h"

namespace tidelark {

struct UnlockMysteryBoxCommand : ClientCommand {
    struct Params {
        int slotIndex = 0;
    };
    struct Result {
        Ref<MysteryBoxEntry> updatedEntry;
    };
};

struct SpeedUpMysteryBoxCommand : ClientCommand {
    struct Params {
        int slotIndex = 0;
        /// The price that the player was shown.
        int speedupCost = 0;
    };
    struct Result {
        std::vector<Ref<RewardedItem>> rewardedItems;
    };
};

struct ClaimMysteryBoxRewardCommand : ClientCommand {
    struct Params {
        MysteryBoxType mysteryBoxType{};
        std::optional<int> slotIndex;
    };
    struct Result {
        std::vector<Ref<RewardedItem>> rewardedItems;
    };
};

/// For debugging; the game never sends it.
struct AddMysteryBoxCommand : ClientCommand {
    struct Params {
        BagType bagType{};
        bool lures = false;
    };
};

} // namespace tidelark
