// Promo codes. A code pays the rewards of its first tier that still has claims left; the count of claims is shared by
// every player, the cooldown and the player's own limit are the player's. A refusal is an ordinary answer that names
// the code's rules, so that the client can say how long to wait or how many there were.
#include "server/commands/command.h"
#include "server/game/records/offers.h"
#include "server/game/rewards/rewards.h"
#include "server/world.h"

#include <cctype>
#include <utility>

namespace tidelark::server {
namespace {

std::string folded(std::string_view code) {
    std::string out;
    for (const char c : code) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

/// The rules of a code as typed, or null. Codes are matched without regard to case.
const Json& findCode(const Player& player, std::string_view typed) {
    static const Json none;
    const auto wanted = folded(typed);
    for (const auto& [code, rules] : player.rules["promoCodes"].members())
        if (folded(code) == wanted) return rules;
    return none;
}

/// The rules as the client reads them.
Json configOf(const Json& rules) {
    auto redemption = Json::object();
    if (rules.has("maxUses")) redemption["maxUses"] = rules["maxUses"];
    if (rules.has("cooldownHours"))
        redemption["cooldownTime"] = formatPeriod(std::chrono::hours(rules["cooldownHours"].integer()));
    auto tiers = Json::array();
    for (const auto& tier : rules["rewardTiers"].items()) {
        auto shown = Json::object();
        if (tier.has("numAvailable")) shown["numAvailable"] = tier["numAvailable"];
        tiers.append(shown);
    }
    return {{"id", rules["id"]},
            {"categoryId", rules["categoryId"].textOr("promo")},
            {"channelConfig", {{"platforms", Json::array()}}},
            {"redemptionRules", redemption},
            {"rewardTiers", tiers}};
}

Json promoError(std::string_view errorCode, const Json& rules) {
    auto error = Refusal(std::string(errorCode), "The code cannot be redeemed").toJson();
    if (!rules.isNull()) error["promoCodeConfig"] = configOf(rules);
    return {{"promoCodeError", error}};
}

/// The first tier with claims left, or -1.
int openTier(const Json& rules, const Json& claims) {
    const auto& tiers = rules["rewardTiers"].items();
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        if (!tiers[i].has("numAvailable")) return static_cast<int>(i);
        if (tierClaims(claims, i).integerOr(0) < tiers[i]["numAvailable"].integer()) return static_cast<int>(i);
    }
    return -1;
}

Json redeemPromoCode(Call& call) {
    auto& player = call.player;
    const auto& rules = findCode(player, call.params["code"].textOr());
    if (rules.isNull()) return promoError("UNKNOWN_PROMO_CODE", rules);
    const auto& id = rules["id"].text();
    if (rules.has("activeUntil") && player.hasPassed(rules["activeUntil"]))
        return promoError("CODE_NOT_ACTIVE_FOR_DATE", rules);

    // Read without writing: a refused code leaves no empty entry in the player's history.
    const PromoCodeClaims entry(promoCodeHistoryOf(std::as_const(player))[id]);
    const auto claimsByPlayer = entry.totalClaims().integerOr(0);
    if (rules.has("maxUses") && claimsByPlayer >= rules["maxUses"].integer())
        return promoError("MAX_USER_CLAIMS_REACHED", rules);
    if (rules.has("cooldownHours") && !entry.lastClaimed().isNull() &&
        parseTime(entry.lastClaimed().text()) + std::chrono::hours(rules["cooldownHours"].integer()) > player.now)
        return promoError("COOLDOWN_TIMER_NOT_EXPIRED", rules);

    auto& shared = call.world.shared;
    auto claims = shared.load("promoCode", id);
    if (claims.isNull()) claims = Json::object();
    const auto tier = openTier(rules, claims);
    if (tier < 0) return promoError("MAX_TOTAL_CLAIMS_REACHED", rules);
    tierClaims(claims, std::size_t(tier)).add(1);
    shared.save("promoCode", id, claims);

    const Json claimed = newPromoCodeClaims(id, formatTime(player.now), claimsByPlayer + 1);
    // The history keeps a code's last claim alone, whole as the client is told it, and the sideband this claim.
    promoCodeHistoryOf(player)[id] = claimed;
    announcedPromoCodesOf(player) = Json::array({claimed});
    auto rewarded = Json::array();
    const auto& tierRules = rules["rewardTiers"].items()[static_cast<std::size_t>(tier)];
    for (const auto& rewardId : tierRules["rewardIds"].items())
        rewarded.append(giveReward(player, player.tables.reward(rewardId.text())));
    return {{"promoCodeResult",
             {{"rewardedItems", rewarded},
              {"rewardTierIndex", static_cast<std::int64_t>(tier)},
              {"rewardTiers", configOf(rules)["rewardTiers"]},
              {"resultCode", "NONE"},
              {"locId", tierRules["locId"].textOr()}}}};
}

const Command commands[] = {
    {"RedeemPromoCodeCommand", redeemPromoCode},
};

} // namespace
} // namespace tidelark::server
