// Coin gifts between friends. A first gift may go to any friend with whom no gift has passed yet; accepting a gift
// pays its coins and sends one back. How many a player may accept and send in a day is in the friend config.
#include "server/commands/command.h"
#include "server/game/records/friends.h"
#include "server/game/social/friends.h"

#include <algorithm>

namespace tidelark::server {
namespace {

/// Today's counts, started again on each new day.
GiftDay<Json> todayOf(Player& player) {
    const auto today = giftDayOf(player);
    const auto day = formatTime(player.now).substr(0, 10);
    // A new day's counts start from nothing.
    if (today.day().textOr() != day) today.json() = newGiftDay(day);
    return today;
}

bool hasPendingFrom(Player& player, std::string_view senderId) {
    return std::ranges::any_of(giftsOf(player).pendingGifts().items(),
                               [&](const Json& gift) { return Gift(gift).senderUserId().text() == senderId; });
}

/// Puts a gift from the caller in the friend's inbox. Null when today's sends are used up or one is waiting already.
Json send(Call& call, Player& friendPlayer) {
    const auto today = todayOf(call.player);
    if (today.sent().integer() >= friendConfig(call.player, "maxGiftsSentPerDay")) return Json();
    if (hasPendingFrom(friendPlayer, call.player.id)) return Json();
    const Json gift = newGift(call.player.id, friendConfig(call.player, "giftCoins"), formatTime(call.player.now));
    giftsOf(friendPlayer).pendingGifts().append(gift);
    today.sent().add(1);
    return gift;
}

Json sendFirst(Call& call, const std::string& friendId) {
    const auto gifts = giftsOf(call.player);
    if (!areFriends(call.player, friendId)) return Refusal("NOT_FRIENDS", "The two are not friends").asResult();
    if (gifts.sentInitialGiftUserIds().contains(Json(friendId)) || gifts.acceptedGiftTimestamps().has(friendId) ||
        hasPendingFrom(call.player, friendId))
        return Refusal("ALREADY_SENT", "A gift has passed between the two already").asResult();
    auto* friendPlayer = call.effects.findPlayer(friendId);
    if (!friendPlayer) return Refusal("NOT_FRIENDS", "There is no such player").asResult();
    auto sent = send(call, *friendPlayer);
    if (sent.isNull()) return Refusal("DAILY_LIMIT_REACHED", "No more gifts can go today").asResult();
    gifts.sentInitialGiftUserIds().append(Json(friendId));
    return {{"sentGift", sent}};
}

Json acceptAndReturn(Call& call, const std::string& senderId) {
    auto& pending = giftsOf(call.player).pendingGifts().items();
    const auto gift = std::ranges::find_if(pending, [&](const Json& item) {
        const Gift entry(item);
        return entry.senderUserId().text() == senderId && call.player.hasPassed(entry.claimTime());
    });
    if (gift == pending.end()) return Refusal("NO_GIFT", "There is no gift to accept").asResult();
    const auto today = todayOf(call.player);
    if (today.accepted().integer() >= friendConfig(call.player, "maxGiftsAcceptedPerDay"))
        return Refusal("DAILY_LIMIT_REACHED", "No more gifts can be accepted today").asResult();

    Json node{{"receivedGift", *gift}};
    call.player.earn("Virtual", Gift(*gift).coins().integer());
    pending.erase(gift);
    today.accepted().add(1);
    giftsOf(call.player).acceptedGiftTimestamps()[senderId] = formatTime(call.player.now);
    if (areFriends(call.player, senderId))
        if (auto* sender = call.effects.findPlayer(senderId))
            if (auto sent = send(call, *sender); !sent.isNull()) node["sentGift"] = sent;
    return node;
}

Json acceptAndSend(Call& call) {
    const bool initial = call.params["initialSend"].flagOr(false);
    std::vector<std::string> ids;
    if (call.params["friendUserIds"].isArray()) {
        for (const auto& id : call.params["friendUserIds"].items())
            if (id.isText() && std::ranges::find(ids, id.text()) == ids.end()) ids.emplace_back(id.text());
    } else if (!initial) {
        for (const auto& item : giftsOf(call.player).pendingGifts().items())
            if (const auto& senderId = Gift(item).senderUserId().text(); std::ranges::find(ids, senderId) == ids.end())
                ids.emplace_back(senderId);
    }
    auto results = Json::object();
    for (const auto& id : ids) results[id] = initial ? sendFirst(call, id) : acceptAndReturn(call, id);
    return {{"giftResults", results}};
}

const Command commands[] = {
    {"AcceptAndSendGiftsCommand", acceptAndSend},
};

} // namespace
} // namespace tidelark::server
