/*
 * Takes a promo or referral code from the text field, has the server redeem it and shows the
 * outcome. A submit copies the field and starts redeem, which awaits the service under an input
 * lock and hands the answer to handleAnswer; that picks the text, runs the reward reveal if there
 * is one, and ends in one of the two display methods. Error codes are turned into translated texts
 * by two separate functions, one for each kind of error.
 */
#include "screens/store/offers/ui_promo_code_controller.h"

#include "analytics/analytics_service_api.h"
#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "engine/strings/strings.h"
#include "engine/text/label.h"
#include "engine/text/text_input.h"
#include "platform/phone/clipboard.h"
#include "platform/phone/phone.h"
#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/progression/promo_codes/promo_code_service_api.h"
#include "services/progression/promo_codes/redeem_promo_code_response.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {

DESCRIBE(UIPromoCodeController, UISimpleSceneController) {
    FIELDS(onInvalidCode, onValidCode, field, invalidCodeTextField, validCodeTextField);
    METHODS(submit, paste);
    NEEDS(analyticsService, promoCodeService, userService);
}

namespace {

constexpr const char* redeemLockKey = "REDEEM_PROMO_CODE_INPUT_LOCK";
// The general text, for a call that failed, an answer without content, an unlisted promo error, or
// one whose details are missing.
constexpr const char* redeemingFailed = "common.promo-error-redeeming-code";

/// How long until the player may claim the code again, or nothing when their last claim is not known.
std::optional<std::string> cooldownRemaining(const PromoCodeServiceException& error, const Ref<User>& user) {
    const auto& config = error.promoCodeConfig;
    if (!config || !config->redemptionRules || !config->redemptionRules->cooldownTime) return std::nullopt;
    if (!user || !user->promoCodes) return std::nullopt;
    const auto entry = user->promoCodes->claimHistory.find(config->id);
    if (entry == user->promoCodes->claimHistory.end() || !entry->second) return std::nullopt;
    // A last claim on Monday at 09:00 with a cooldown of 24 hours ends on Tuesday at 09:00; asked
    // on Monday at 21:00, the text is made from the 12 hours left.
    const auto until = entry->second->lastClaimed + config->redemptionRules->cooldownTime->toDuration();
    return TimeUtilFormatter::timeRemainingFormatApproximation(until - TimeUtil::now(), true);
}

} // namespace

std::string UIPromoCodeController::promoErrorMessage(const PromoCodeServiceException& error, const Ref<User>& player) {
    // These codes need nothing but a key. The cooldown and the total limit put a value into their
    // text and are handled after the loop.
    static const std::pair<std::string_view, std::string_view> plain[] = {
        {PromoCodeServiceException::UNKNOWN_PROMO_CODE, "common.promo-error-invalid-code-body"},
        {PromoCodeServiceException::CODE_NOT_ACTIVE_FOR_DATE, "common.promo-error-expired-body"},
        {PromoCodeServiceException::JOINED_BEFORE_PROMO_START, "common.promo-error-new-user-only-body"},
        {PromoCodeServiceException::MAX_ACCOUNT_AGE_EXCEEDED, "common.promo-error-new-user-too-late-body"},
        {PromoCodeServiceException::INVALID_PLATFORM, "common.promo-error-platform-web-only-body"},
        {PromoCodeServiceException::CATEGORY_CONFLICT, "common.promo-error-cat-conflict-body"},
        {PromoCodeServiceException::MAX_USER_CLAIMS_REACHED, "common.promo-error-max-user-claims-body"},
    };
    for (const auto& [code, key] : plain)
        if (error.errorCode == code) return translate(key);
    if (error.errorCode == PromoCodeServiceException::COOLDOWN_TIMER_NOT_EXPIRED) {
        // Without the player's last claim there is no time to name.
        const auto remaining = cooldownRemaining(error, player);
        if (!remaining) return translate(redeemingFailed);
        return translate("common.promo-error-cooldown-body", {{"time_remaining", *remaining}});
    }
    if (error.errorCode == PromoCodeServiceException::MAX_TOTAL_CLAIMS_REACHED) {
        if (!error.promoCodeConfig) return translate(redeemingFailed);
        // A tier without a number adds nothing: tiers of 100, none and 50 give a max_allowed of
        // 150.
        int total = 0;
        for (const auto& tier : error.promoCodeConfig->rewardTiers) total += tier.numAvailable.value_or(0);
        return translate("common.promo-error-max-total-claims-body", {{"max_allowed", std::to_string(total)}});
    }
    return translate(redeemingFailed);
}

std::string UIPromoCodeController::referralErrorMessage(const ReferralCodeServiceException& error) {
    // The empty text still goes through handleInvalidCode, so the invalid state is raised with a
    // blank message.
    if (error.errorCode == ReferralCodeServiceException::VERIFICATION_NOT_STARTED_OR_EXPIRED) return {};
    if (error.errorCode == ReferralCodeServiceException::MAX_ACCOUNT_AGE_EXCEEDED)
        return translate("common.referral-code-error-new-user-expired-body");
    if (error.errorCode == ReferralCodeServiceException::PREVIOUS_REFERRAL_CODE ||
        error.errorCode == ReferralCodeServiceException::PREVIOUS_SOCIAL_REFERRAL)
        return translate("common.referral-code-error-already-accepted-referral-body");
    // Unlike promo errors, referral errors not listed above are shown as an invalid code and not
    // as a general failure.
    return translate("common.promo-error-invalid-code-body");
}

void UIPromoCodeController::submit() {
    // Copied at the press, so that later changes to the field do not alter the code being
    // redeemed.
    promoCode = field->text();
    redeem().done();
}

void UIPromoCodeController::paste() {
    const auto text = phone<Clipboard>().text();
    // An empty clipboard leaves the field alone. Only pasted text is trimmed; submit takes the
    // field as it stands.
    if (!text.empty()) field->setText(trim(text));
}

Task<> UIPromoCodeController::redeem() {
    InputLock lock(redeemLockKey);
    // Sent before the request, so it is posted for codes that fail as well.
    if (const auto analytics = analyticsService.get())
        analytics->postGeneralEventWithDefaultUser("enter-menu", "MENU", "Promo Zone");
    Ref<RedeemPromoCodeResponse> answer;
    try {
        answer = co_await promoCodeService->redeemPromoCode(promoCode);
    } catch (const Cancelled&) {
        // Cancellation is not a failed code. It has to be caught ahead of the general handler,
        // which would otherwise show an error and swallow it.
        throw;
    } catch (...) {
        lock.release();
        handleInvalidCode(translate(redeemingFailed));
        co_return;
    }
    // Released before the answer is handled, since the reward reveal awaited there would otherwise
    // run under the lock.
    lock.release();
    co_await handleAnswer(answer);
}

Task<> UIPromoCodeController::handleAnswer(Ref<RedeemPromoCodeResponse> answer) {
    if (!answer) {
        handleInvalidCode(translate(redeemingFailed));
        co_return;
    }
    // Errors are tested before results, so an answer that carried both would be shown as failed.
    if (const auto& error = answer->promoCodeError) {
        if (const auto analytics = analyticsService.get())
            analytics->postGeneralEventWithDefaultUser(
                "Promo_Failed",
                {{"HOW", error->errorCode}, {"WHAT", error->promoCodeConfig ? error->promoCodeConfig->id : "UNKNOWN"}});
        handleInvalidCode(promoErrorMessage(*error, userService->getUser()));
    } else if (const auto& referralError = answer->referralCodeError) {
        handleInvalidCode(referralErrorMessage(*referralError));
    } else if (answer->referralCodeResult) {
        field->setText("");
        handleValidCode(translate("promos.referral-code-accepted-body"));
    } else if (const auto& result = answer->promoCodeResult) {
        field->setText("");
        // A result with a text of its own shows that text and ends here; the reveal below is not
        // run for it.
        if (!result->locId.empty()) {
            handleValidCode(translate("common." + result->locId));
            co_return;
        }
        if (!result->rewardedItems.empty()) co_await makeRef<MultiRewardClaimer>(result->rewardedItems)->run();
        // The reveal can outlast the screen, so the labels are touched only if it is still there.
        // The accepted text comes after the reveal, not over it.
        if (isInvalid()) co_return;
        handleValidCode(translate("common.promo-code-accepted-body"));
    } else {
        // An answer that redeemed nothing is no success.
        handleInvalidCode(translate(redeemingFailed));
    }
}

// The field keeps the rejected code, so the player can correct it. The text is set before the
// event, so that what the event brings up already has it.
void UIPromoCodeController::handleInvalidCode(const std::string& message) {
    invalidCodeTextField->setText(message);
    onInvalidCode();
}

// Clears the field in contrast to a rejection, so that a code already accepted is not submitted
// again by accident.
void UIPromoCodeController::handleValidCode(const std::string& message) {
    field->setText("");
    validCodeTextField->setText(message);
    onValidCode();
}

} // namespace tidelark
