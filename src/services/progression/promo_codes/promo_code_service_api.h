// Redeeming promo and referral codes.
#pragma once

#include "engine/async/promise.h"
#include "services/progression/promo_codes/redeem_promo_code_response.h"

namespace tidelark {

class PromoCodeServiceApi {
public:
    virtual ~PromoCodeServiceApi() = default;

    /// Sends the code as it was typed. A refusal is an ordinary response.
    virtual Task<Ref<RedeemPromoCodeResponse>> redeemPromoCode(std::string promoCode) = 0;
};

} // namespace tidelark
