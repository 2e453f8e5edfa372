/*
 * Checks the words a player reads when a promo or referral code is refused. Most tests build the
 * exception by hand, pass it to the controller's static message methods and compare the result
 * with the translated text. Cooldown messages also depend on the booted game's user, whose claim
 * history the tests fill in first. The last test opens the real screen and gives it an answer
 * without rewards.
 */
#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "engine/text/label.h"
#include "screens/store/offers/ui_promo_code_controller.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/progression/promo_codes/redeem_promo_code_response.h"
#include "tests/app/booted_game.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {
namespace {

class PromoCodeMessages : public BootedGame {
protected:
    void SetUp() override { boot(); }

    // Leaving the config out gives a null reference, which stands for a refusal that came without
    // the rules of the code.
    static PromoCodeServiceException error(std::string code, Ref<PromoCodeConfig> config = {}) {
        PromoCodeServiceException error;
        error.errorCode = std::move(code);
        error.promoCodeConfig = std::move(config);
        return error;
    }

    static Ref<PromoCodeConfig> cooldownConfig(const std::string& id, const char* cooldown) {
        auto config = makeRef<PromoCodeConfig>();
        config->id = id;
        config->redemptionRules = makeRef<PromoCodeConfig::RedemptionRules>();
        // The text is an ISO 8601 duration: "PT24H" is 24 hours and "P7D" is seven days.
        config->redemptionRules->cooldownTime = Period::parse(cooldown);
        return config;
    }

    static std::string messageFor(const PromoCodeServiceException& error) {
        // The message is worked out from the same user that claimedAt changes, so a claim has to
        // be written before this is called.
        return UIPromoCodeController::promoErrorMessage(error, getService<UserServiceApi>()->getUser());
    }

    static void claimedAt(const std::string& id, Instant when) {
        const auto user = getService<UserServiceApi>()->getUser();
        // The history is created only when the user has none, so a second call adds to the first
        // one's entries. A claim with the same id replaces the older one.
        if (!user->promoCodes) user->promoCodes = makeRef<PromoCodeUserData>();
        auto entry = makeRef<PromoCodeEntry>();
        entry->codeId = id;
        entry->lastClaimed = when;
        entry->totalClaims = 1;
        user->promoCodes->claimHistory[id] = entry;
    }
};

TEST_F(PromoCodeMessages, TotalClaimsAddUpTheTiersThatHaveANumber) {
    auto config = makeRef<PromoCodeConfig>();
    config->id = "launch";
    // 100 and 50 add up to the 150 named in the message. The tier without a number adds nothing
    // and does not spoil the sum.
    config->rewardTiers = {{100}, {50}, {std::nullopt}};
    EXPECT_EQ(messageFor(error("MAX_TOTAL_CLAIMS_REACHED", config)),
              translate("common.promo-error-max-total-claims-body", {{"max_allowed", "150"}}));
}

TEST_F(PromoCodeMessages, ACooldownNamesTheTimeLeftAndZeroOnceItIsOver) {
    // Claimed 30 hours ago with a cooldown of 24 hours, the wait ended 6 hours ago. The message
    // has to say zero, not a negative time.
    claimedAt("daily", TimeUtil::now() - Duration::fromHours(30));
    EXPECT_EQ(messageFor(error("COOLDOWN_TIMER_NOT_EXPIRED", cooldownConfig("daily", "PT24H"))),
              translate("common.promo-error-cooldown-body",
                        {{"time_remaining", TimeUtilFormatter::timeRemainingFormatApproximation(Duration::zero())}}));
    claimedAt("weekly", TimeUtil::now());
    const auto waiting = messageFor(error("COOLDOWN_TIMER_NOT_EXPIRED", cooldownConfig("weekly", "P7D")));
    // Ruling out the general message first shows that the cooldown was found. The claim was made
    // just now, so practically the full 168 hours are left, and the approximate text for them must
    // appear somewhere in the message.
    EXPECT_NE(waiting, translate("common.promo-error-redeeming-code"));
    EXPECT_NE(waiting.find(TimeUtilFormatter::timeRemainingFormatApproximation(Duration::fromHours(24 * 7))),
              std::string::npos)
        << waiting;
}

TEST_F(PromoCodeMessages, WhatCannotBeToldFallsBackToTheGeneralMessage) {
    const auto general = translate("common.promo-error-redeeming-code");
    // No rules, rules without a cooldown, and a code the player never claimed.
    EXPECT_EQ(messageFor(error("COOLDOWN_TIMER_NOT_EXPIRED")), general);
    EXPECT_EQ(messageFor(error("COOLDOWN_TIMER_NOT_EXPIRED", makeRef<PromoCodeConfig>())), general);
    // The rules are complete here, but without a claim in the history there is no moment from
    // which to count the hour.
    EXPECT_EQ(messageFor(error("COOLDOWN_TIMER_NOT_EXPIRED", cooldownConfig("never", "PT1H"))), general);
    EXPECT_EQ(messageFor(error("MAX_TOTAL_CLAIMS_REACHED")), general);
    // A code the controller does not know gets the general message, while an unknown promo code
    // has a text of its own.
    EXPECT_EQ(messageFor(error("SOMETHING_NEW")), general);
    EXPECT_EQ(messageFor(error("UNKNOWN_PROMO_CODE")), translate("common.promo-error-invalid-code-body"));
}

TEST_F(PromoCodeMessages, ReferralRefusals) {
    const auto referral = [](std::string code) {
        ReferralCodeServiceException error;
        error.errorCode = std::move(code);
        return UIPromoCodeController::referralErrorMessage(error);
    };
    EXPECT_EQ(referral("VERIFICATION_NOT_STARTED_OR_EXPIRED"), "");
    EXPECT_EQ(referral("PREVIOUS_SOCIAL_REFERRAL"),
              translate("common.referral-code-error-already-accepted-referral-body"));
    // An unknown referral refusal falls back to the text for an invalid code, unlike an unknown
    // promo refusal, which gets the general one.
    EXPECT_EQ(referral("OTHER"), translate("common.promo-error-invalid-code-body"));
}

TEST_F(PromoCodeMessages, AnAnswerThatRedeemedNothingIsNoSuccess) {
    const auto screen = await(SceneUtils::LoadSceneAsyncAndShow<UIPromoCodeController>("ui_modalMenu_promocode"));
    ASSERT_TRUE(screen);
    const auto part = [&](std::string_view name) { return screen->node()->findDescendant(name); };
    // The answer arrives without an exception but carries nothing redeemed. The screen must judge
    // it by its content and show the invalid part.
    await(screen->handleAnswer(makeRef<RedeemPromoCodeResponse>()));
    EXPECT_TRUE(part("Invalid")->activeSelf());
    EXPECT_FALSE(part("Valid")->activeSelf());
    EXPECT_EQ(part("Invalid")->getComponent<Label>()->text(), translate("common.promo-error-redeeming-code"));
}

} // namespace
} // namespace tidelark
