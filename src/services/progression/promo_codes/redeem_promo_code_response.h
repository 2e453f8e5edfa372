// The answer to a typed code, which may be a promo code or a friend's referral code.
#pragma once

#include "connection/service_exception.h"
#include "services/player/records/promo_codes.h"

namespace tidelark {

// The refusal of a promo code as data inside a response. PromoCodeServiceApiException is built
// from it.
struct PromoCodeServiceException : ServiceException {
    // The values of `errorCode` that have a message of their own.
    static constexpr auto UNKNOWN_PROMO_CODE = "UNKNOWN_PROMO_CODE";
    // These constants are plain character pointers: compared with a std::string they match by
    // text, but compared with each other they match by address.
    static constexpr auto CODE_NOT_ACTIVE_FOR_DATE = "CODE_NOT_ACTIVE_FOR_DATE";
    static constexpr auto JOINED_BEFORE_PROMO_START = "JOINED_BEFORE_PROMO_START";
    static constexpr auto MAX_ACCOUNT_AGE_EXCEEDED = "MAX_ACCOUNT_AGE_EXCEEDED";
    static constexpr auto INVALID_PLATFORM = "INVALID_PLATFORM";
    static constexpr auto CATEGORY_CONFLICT = "CATEGORY_CONFLICT";
    static constexpr auto COOLDOWN_TIMER_NOT_EXPIRED = "COOLDOWN_TIMER_NOT_EXPIRED";
    static constexpr auto MAX_USER_CLAIMS_REACHED = "MAX_USER_CLAIMS_REACHED";
    static constexpr auto MAX_TOTAL_CLAIMS_REACHED = "MAX_TOTAL_CLAIMS_REACHED";

    Ref<PromoCodeConfig> promoCodeConfig;
};

// Adds no data to its base, only the codes that belong to referrals.
struct ReferralCodeServiceException : ServiceException {
    static constexpr auto VERIFICATION_NOT_STARTED_OR_EXPIRED = "VERIFICATION_NOT_STARTED_OR_EXPIRED";
    // Has the same text as the promo code constant, so the code alone does not tell which kind was
    // refused; the type does.
    static constexpr auto MAX_ACCOUNT_AGE_EXCEEDED = "MAX_ACCOUNT_AGE_EXCEEDED";
    static constexpr auto PREVIOUS_REFERRAL_CODE = "PREVIOUS_REFERRAL_CODE";
    static constexpr auto PREVIOUS_SOCIAL_REFERRAL = "PREVIOUS_SOCIAL_REFERRAL";
};

struct ReferralCodeResult {
    std::string referrerUserId;
    Ref<RewardedItem> rewardedItem;
};

/// The server fills one of the four.
struct RedeemPromoCodeResponse {
    // A reader finds the case by testing which reference is set. If it is `promoCodeError`, the
    // text was handled as a promo code and refused.
    Ref<PromoCodeRedeemResult> promoCodeResult;
    Ref<PromoCodeServiceException> promoCodeError;
    Ref<ReferralCodeResult> referralCodeResult;
    Ref<ReferralCodeServiceException> referralCodeError;
};

// Carries the config beside what goes to the base, since it is a field that
// PromoCodeServiceException adds to ServiceException.
struct PromoCodeServiceApiException : ServiceApiException {
    explicit PromoCodeServiceApiException(const PromoCodeServiceException& exceptionData)
        : ServiceApiException(exceptionData), promoCodeConfig(exceptionData.promoCodeConfig) {}

    Ref<PromoCodeConfig> promoCodeConfig;
};

// Has nothing extra to carry, but as a type of its own it lets a handler tell a referral refusal
// from a promo code one.
struct ReferralCodeServiceApiException : ServiceApiException {
    explicit ReferralCodeServiceApiException(const ReferralCodeServiceException& exceptionData)
        : ServiceApiException(exceptionData) {}
};

} // namespace tidelark
