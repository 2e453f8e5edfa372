/*
 * Names the fields of the store's two commands; only the purchase describes a reply, with its
 * rewards, catalogue and error code.
 */
#include "services/progression/store/store_commands.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(PrePurchaseItemCommand::Params) {
    FIELDS(storeItemId, purchaseContext);
}
DESCRIBE(PurchaseItemCommand::Params) {
    FIELDS(itemId, currency, price, analyticsContext);
}
DESCRIBE(PurchaseItemCommand::Result) {
    FIELDS(rewardedItems, storeItems, errorCode);
}

} // namespace tidelark
