// The store's catalogue and purchases. A refused purchase is an ordinary result that carries an error code.
#include "server/commands/command.h"
#include "server/game/rewards/rewards.h"

#include <algorithm>
#include <cctype>

namespace tidelark::server {
namespace {

Json catalogue(const Player& player) {
    auto items = Json::array();
    for (const auto& [id, item] : player.rules["store"].members()) {
        const Json metadata{{"priority", items.size()}};
        items.append({{"id", id}, {"storeItemId", id}, {"multipliers", Json::array()}, {"metadata", metadata}})
            .merge(item);
        items.items().back()["type"] = "StoreItemDefn";
    }
    return {{"storeItems", items}};
}

/// The item's price in the currency that the client names in lower case, provided it is the one the client showed.
Json agreedPrice(const Json& item, const Json& params) {
    auto currency = params["currency"].text();
    if (!currency.empty()) currency.front() = char(std::toupper(static_cast<unsigned char>(currency.front())));
    Json price{{"price", params["price"]}, {"currency", currency}};
    const auto found = std::ranges::find(item["costs"].items(), price);
    return found == item["costs"].items().end() ? Json() : *found;
}

Json purchase(Call& call) {
    auto& player = call.player;
    const auto& itemId = call.params["itemId"].text();
    const auto& item = player.rules["store"][itemId];
    const auto price = agreedPrice(item, call.params);
    if (price.isNull()) return {{"errorCode", "INVALID_ITEM"}};
    if (!player.canPay(price)) return {{"errorCode", "UNABLE_TO_FULFILL"}};

    player.pay(price);
    player.user["store"]["itemsPurchased"][itemId].add(1);
    auto rewarded = Json::array();
    for (const auto& rewardId : item["rewardIds"].items())
        rewarded.append(giveReward(player, player.tables.reward(rewardId.text())));
    return {{"rewardedItems", rewarded}};
}

Json redeemPromoCode(Call&) {
    return {{"promoCodeError", Refusal("UNKNOWN_PROMO_CODE", "No promotion is running").toJson()}};
}

const LoginTopic store{"store", "StoreItemsUpdatedMessage", catalogue};

const Command commands[] = {
    {"PrePurchaseItemCommand", acknowledge},
    {"PurchaseItemCommand", purchase},
    {"RedeemPromoCodeCommand", redeemPromoCode},
};

} // namespace
} // namespace tidelark::server
