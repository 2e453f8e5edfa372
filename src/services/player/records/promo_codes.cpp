/*
 * Describes promo code rules, claims and redemption results for serialization. The reward header
 * is included because the results refer to reward items that promo_codes.h only forward-declares.
 */
#include "services/player/records/promo_codes.h"

#include "engine/describe/describe.h"
#include "services/player/rewards/rewarded_item.h"

namespace tidelark {

DESCRIBE(PromoCodeEntry) {
    FIELDS(codeId, lastClaimed, totalClaims);
}

DESCRIBE(PromoCodeUserData) {
    FIELD(claimHistory);
}

DESCRIBE(PromoCodeConfig::ChannelConfig) {
    FIELD(platforms);
}

DESCRIBE(PromoCodeConfig::RedemptionRules) {
    FIELDS(maxUses, maxAccountAge, cooldownTime);
}

DESCRIBE(PromoCodeConfig::RewardTier) {
    FIELD(numAvailable);
}

DESCRIBE(PromoCodeConfig) {
    FIELDS(id, categoryId, channelConfig, redemptionRules, rewardTiers);
}

// Lists every enumerator of ResultCode, so a new code belongs here as well.
DESCRIBE_ENUM(PromoCodeRedeemResult::ResultCode, NONE);

DESCRIBE(PromoCodeRedeemResult) {
    FIELDS(rewardedItems, rewardTierIndex, rewardTiers, resultCode, locId);
}

} // namespace tidelark
