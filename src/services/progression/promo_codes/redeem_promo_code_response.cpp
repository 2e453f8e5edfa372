/*
 * Describes the answer to a typed code with its results and errors; the referral error adds no
 * fields to those of its base.
 */
#include "services/progression/promo_codes/redeem_promo_code_response.h"

#include "engine/describe/describe.h"
#include "services/player/rewards/rewarded_item.h"

namespace tidelark {

DESCRIBE(PromoCodeServiceException, ServiceException) {
    FIELD(promoCodeConfig);
}
DESCRIBE(ReferralCodeServiceException, ServiceException) {}
DESCRIBE(ReferralCodeResult) {
    FIELDS(referrerUserId, rewardedItem);
}
DESCRIBE(RedeemPromoCodeResponse) {
    FIELDS(promoCodeResult, promoCodeError, referralCodeResult, referralCodeError);
}

} // namespace tidelark
