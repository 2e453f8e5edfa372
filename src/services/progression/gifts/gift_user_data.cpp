/*
 * Describes the fields of a single gift and of the player's gift record.
 */
#include "services/progression/gifts/gift_user_data.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(GiftEntry) {
    FIELDS(senderUserId, coins, claimTime);
}
DESCRIBE(GiftUserData) {
    FIELDS(pendingGifts, acceptedGiftTimestamps, sentInitialGiftUserIds);
}

} // namespace tidelark
