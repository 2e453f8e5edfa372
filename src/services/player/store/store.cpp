/*
 * Maps the store's counters and offer states to serialized fields, and answers whether an item's
 * special offer is running.
 */
#include "services/player/store/store.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(Store::OfferState::EligibilityState, READY, ACTIVE, WAITING_FOR_RESET);

DESCRIBE(Store::OfferState) {
    FIELDS(eligibilityState, timeBecameEligible, storeStartTime, timeBought, durationInStore);
}

DESCRIBE(Store) {
    FIELDS(offers, itemsPurchased, totalPremiumReceived, tagItemLimitResetTimes, dailyLuresPurchased, tagItemsPurchased,
           totalPremiumUsed);
}

// An item without an offer entry is not eligible, and neither is one that is READY or
// WAITING_FOR_RESET.
bool Store::eligibleForContextualOffer(const std::string& storeItemId) const {
    const auto offer = valueOr(offers, storeItemId);
    return offer && offer->isActive();
}

} // namespace tidelark
