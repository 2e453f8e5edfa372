// Buying from the store with the game's own currencies.
#pragma once

#include "connection/commands/client_command.h"
#include "services/player/rewards/rewarded_item.h"
#include "services/player/store/store_item_defn.h"

namespace tidelark {

/// Tells the server the context in which an item is about to be bought.
struct PrePurchaseItemCommand : ClientCommand {
    struct Params {
        std::string storeItemId;
        Ref<PurchaseContext> purchaseContext;
    };
};

/// The store says why a purchase was refused and stays open.
struct PurchaseItemCommand : ClientCommand {
    static constexpr bool callerHandlesRefusal = true;
    struct Params {
        std::string itemId;
        /// The CurrencyType's name in lower case.
        std::string currency;
        float price = 0;
        std::string analyticsContext;
    };
    struct Result {
        std::vector<Ref<RewardedItem>> rewardedItems;
        /// The new catalogue, when it has changed.
        std::vector<Ref<StoreItemDefn>> storeItems;
        /// Empty on success.
        std::string errorCode;
    };
};

} // namespace tidelark
