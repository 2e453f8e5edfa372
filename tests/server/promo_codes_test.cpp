/*
 * Redeems promo codes as one or more players and checks the outcome and what it leaves in the
 * player's state. Each answer holds either promoCodeResult or promoCodeError, and the tests tell
 * success from refusal by which of the two is there. Claims add up within a test, per player and
 * across players, so the order of the redemptions decides their outcomes.
 */
#include "tests/server/test_client.h"

namespace tidelark::server {
namespace {

class PromoCodeTest : public ServerTest {
protected:
    Json redeem(TestClient& player, std::string_view code) {
        return player.run("RedeemPromoCodeCommand", {{"code", code}})["result"];
    }
};

TEST_F(PromoCodeTest, EachOutcomeOfACode) {
    logInAs("angler");
    const auto coins = number("wallet.virtual");
    // part is the member the answer must have; an empty errorCode means that none is compared.
    struct Case {
        std::string_view code, part, errorCode;
    };
    // The rows run in order on one player with the clock standing still. The second is refused
    // because the first claimed the same code in small letters, and the fourth because the third
    // has just started the cooldown. A leading space is not trimmed, so it makes the code unknown.
    for (const auto& [code, part, errorCode] : std::vector<Case>{
             {"welcomeangler", "promoCodeResult", ""},
             {"WELCOMEANGLER", "promoCodeError", "MAX_USER_CLAIMS_REACHED"},
             {"DAILYTIDE", "promoCodeResult", ""},
             {"DAILYTIDE", "promoCodeError", "COOLDOWN_TIMER_NOT_EXPIRED"},
             {"LANTERNFEST", "promoCodeError", "CODE_NOT_ACTIVE_FOR_DATE"},
             {" DAILYTIDE", "promoCodeError", "UNKNOWN_PROMO_CODE"},
             {"", "promoCodeError", "UNKNOWN_PROMO_CODE"},
         }) {
        const auto answer = redeem(*client, code);
        ASSERT_TRUE(answer.has(part)) << code << ": " << answer.dump();
        if (!errorCode.empty()) EXPECT_EQ(answer[part]["errorCode"], errorCode) << code;
    }
    // 500 and 200 come from the two claims that succeeded; the five refusals add nothing.
    EXPECT_EQ(number("wallet.virtual"), coins + 500 + 200);
    // The history's key is in small letters though the code was sent in capitals, and the refused
    // repeat is not counted.
    EXPECT_EQ(number("promoCodes.claimHistory.dailytide.totalClaims"), 1);
    // The refusal carries the rules from which the client tells how long to wait.
    EXPECT_EQ(redeem(*client, "DAILYTIDE").atPath("promoCodeError.promoCodeConfig.redemptionRules.cooldownTime"),
              "PT1440M");
}

TEST_F(PromoCodeTest, TiersRunOutAcrossPlayers) {
    logInAs("angler");
    EXPECT_EQ(redeem(*client, "FIRSTCAST").atPath("promoCodeResult.rewardTierIndex"), 0);
    auto second = loggedInClient("second-device");
    EXPECT_EQ(redeem(second, "FIRSTCAST").atPath("promoCodeResult.rewardTierIndex"), 1);
    auto third = loggedInClient("third-device");
    const auto refused = redeem(third, "FIRSTCAST")["promoCodeError"];
    EXPECT_EQ(refused["errorCode"], "MAX_TOTAL_CLAIMS_REACHED");
    // Two tiers with one claim each: the first two players got index 0 and 1, and nothing was left
    // for the third.
    EXPECT_EQ(refused.atPath("promoCodeConfig.rewardTiers").size(), 2u);
}

TEST_F(PromoCodeTest, ACodeRefusedToAPlayerWhoNeverClaimedItLeavesTheirHistoryAlone) {
    logInAs("angler");
    EXPECT_EQ(redeem(*client, "FIRSTCAST").atPath("promoCodeResult.rewardTierIndex"), 0);
    auto second = loggedInClient("second-device");
    EXPECT_EQ(redeem(second, "FIRSTCAST").atPath("promoCodeResult.rewardTierIndex"), 1);
    auto late = loggedInClient("late-device");
    EXPECT_EQ(redeem(late, "FIRSTCAST").atPath("promoCodeError.errorCode"), "MAX_TOTAL_CLAIMS_REACHED");
    EXPECT_FALSE(value("promoCodes.claimHistory").has("firstcast")) << value("promoCodes").dump();
}

} // namespace
} // namespace tidelark::server
