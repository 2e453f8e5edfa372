/*
 * Reads store items and works out the prices in force. The prices received stay untouched in
 * `_preSaleCosts`; `applySaleData` derives `costs` and the sale flags from them, first after
 * reading and again whenever a caller asks.
 */
#include "services/player/store/store_item_defn.h"

#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "engine/describe/enums.h"

#include <cmath>

namespace tidelark {

DESCRIBE(SaleItemDefn) {
    FIELDS(percentOff, percentMore, startTime, endTime);
}

DESCRIBE(PurchaseContext) {
    FIELD(context);
}

DESCRIBE(StoreItemDefn::ContextBasedItem) {
    FIELDS(bagType, type);
}

DESCRIBE(StoreItemDefn::MetaData::ItemInfo) {
    FIELD(image);
}

DESCRIBE(StoreItemDefn::MetaData) {
    FIELDS(title, items, confirmImage, image, hidden, priority, showLocationTitle);
}

DESCRIBE(StoreItemDefn) {
    POLYMORPHIC("type");
    FIELDS(id, storeItemId, storeItemType);
    // The received "costs" go to the pre-sale list, not to the member named `costs`, which is not
    // read at all.
    FIELD_AS(_preSaleCosts, "costs");
    FIELDS(rewardIds, multipliers, contextBasedItems, metadata, expirationDT, purchaseLimit, saleItem);
    AFTER_READ(afterRead);
}

DESCRIBE(DailyLureStoreItemDefn, StoreItemDefn) {
    FIELDS(fishId, rarity);
}

DESCRIBE(ResettableLimitStoreItemDefn, StoreItemDefn) {
    FIELDS(tag, tagPurchaseLimit);
}

// Both ends are exclusive, and a missing end leaves that side open.
bool SaleItemDefn::isInForce() const {
    const Instant now = TimeUtil::now();
    return (!startTime || now > *startTime) && (!endTime || now < *endTime);
}

void StoreItemDefn::afterRead() {
    // Taken right after reading, before anyone can change `hidden`.
    if (metadata) metadata->origHidden = metadata->hidden;
    applySaleData();
}

void StoreItemDefn::applySaleData() {
    // Starting from the pre-sale prices keeps repeated calls from stacking the discount: at 50%
    // off, 100 stays 50 instead of falling to 25 on the second call.
    costs = _preSaleCosts;
    if (!saleItem || !saleItem->isInForce()) {
        hasDiscountedCost = hasAdditionalReward = false;
        return;
    }
    if (saleItem->percentOff >= 1) {
        for (CurrencyPrice& cost : costs)
            cost.price = float(std::trunc(cost.price - double(cost.price) * saleItem->percentOff / 100));
        hasDiscountedCost = true;
    }
    if (saleItem->percentMore > 0) hasAdditionalReward = true;
}

std::string BagTypeUtil::getBagTypeDisplayName(BagType bagType) {
    return translate("packType." + enumName(bagType));
}

} // namespace tidelark
