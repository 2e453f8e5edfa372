// Messages of the day, from content/data/messages_of_the_day.yaml. A message with `runsHours` ends that long after
// the player first hears of it; its picture is one of the content host's. A message with a contextual offer names
// store items whose time in the store is the store's own (`durationHours`).
#include "server/game/offers/messages_of_the_day.h"

#include "server/commands/command.h"
#include "server/game/player.h"
#include "server/game/records/offers.h"
#include "server/game/records/player_notes.h"
#include "server/game/records/store.h"
#include "server/game/upkeep.h"

#include <fmt/format.h>

#include <atomic>
#include <utility>

namespace tidelark::server {
namespace {

constexpr std::string_view CONTENT_PATH = "/content/";

std::atomic<bool> held = false;

const Json& messageRules(const Player& player) {
    return player.rules["messagesOfTheDay"];
}

const Json& endOf(const Player& player, std::string_view id) {
    return messageEndsOf(player)[id];
}

/// The message as the client reads it, or null once it has ended or before it begins.
Json messageFor(const Player& player, std::string_view id, const Json& rules) {
    if (!player.hasPassed(rules["startDate"])) return {};
    const auto& end = endOf(player, id);
    if (rules.has("runsHours") && (end.isNull() || player.hasPassed(end))) return {};
    auto message = rules;
    message.erase("runsHours");
    message.erase("image");
    message.merge({{"id", id}, {"type", "MOTDMessageItem"}});
    if (!end.isNull()) message["purgeTime"] = end;
    if (rules.has("image"))
        message["imageURL"] = fmt::format("{}{}{}", originOf(player).textOr(), CONTENT_PATH, rules["image"].text());
    return message;
}

bool isBoughtUp(const Player& player, std::string_view itemId, const Json& item) {
    const auto limit = item["purchaseLimit"].integerOr(0);
    return limit >= 1 && storeCountsOf(player).itemsPurchased()[itemId].integerOr(0) >= limit;
}

/// Null for an offer unknown or not begun, which leaves its state as it was.
Json offerState(const Player& player, std::string_view itemId, const Json& before) {
    const auto& item = player.rules["store"][itemId];
    const auto& end = storeNotesOf(player).offerEnds()[itemId];
    if (item.isNull() || end.isNull()) return {};
    const auto hours = std::chrono::hours(item["durationHours"].integer());
    const auto start = formatTime(parseTime(end.text()) - hours);
    const bool bought = isBoughtUp(player, itemId, item);
    const bool active = !bought && !player.hasPassed(end);
    Json state = newOfferState(active ? "ACTIVE" : "WAITING_FOR_RESET", start, formatPeriod(hours));
    if (bought) {
        const auto& boughtAt = OfferState(before).timeBought();
        OfferState(state).timeBought() = boughtAt.isNull() ? Json(formatTime(player.now)) : boughtAt;
    }
    return state;
}

void settle(Player& player) {
    if (held) return;
    auto& ends = messageEndsOf(player);
    for (const auto& [id, rules] : messageRules(player).members())
        if (rules.has("runsHours") && ends[id].isNull() && player.hasPassed(rules["startDate"]))
            ends[id] = formatTime(player.now + std::chrono::hours(rules["runsHours"].integer()));
    settleContextualOffers(player);
}

/// The record of what the client reports seen: any message of the player's, news of the inbox as much as a message of
/// the day. Other ids are ignored.
Json updateMessagingState(Call& call) {
    auto& player = call.player;
    auto messages = Json::object();
    auto ids = Json::array();
    for (const auto& message : player.rules["inbox"]["messages"].items()) messages[message["id"].text()] = message;
    addMessagesOfTheDay(player, messages, ids);
    auto& states = messagingStatesOf(player);
    for (const auto& id : call.params["messageIds"].items()) {
        if (!id.isText() || !messages.has(id.text())) continue;
        const auto cooldown = std::chrono::minutes(messages[id.text()]["cooldownInMin"].integerOr(0));
        const MessagingState state(states[id.text()]);
        state.id() = id;
        state.timesSeen().add(1);
        state.nextDisplayTime() = formatTime(player.now + cooldown);
    }
    return Json::object();
}

const Upkeep upkeep{"storeOffers", settle};

const Command commands[] = {
    {"UpdateMessagingStateCommand", updateMessagingState},
};

} // namespace

void addMessagesOfTheDay(const Player& player, Json& messages, Json& orderedIds) {
    if (held) return;
    for (const auto& [id, rules] : messageRules(player).members()) {
        auto message = messageFor(player, id, rules);
        if (message.isNull()) continue;
        messages[id] = std::move(message);
        orderedIds.append(id);
    }
}

void settleContextualOffers(Player& player) {
    if (held) return;
    for (const auto& [id, rules] : messageRules(player).members())
        for (const auto& itemId : rules["contextualOffer"]["storeItemIds"].items()) {
            const auto& before = storeCountsOf(std::as_const(player)).offers()[itemId.text()];
            auto state = offerState(player, itemId.text(), before);
            if (!state.isNull() && state != before) storeCountsOf(player).offers()[itemId.text()] = std::move(state);
        }
}

void holdMessagesOfTheDay(bool hold) {
    held = hold;
}

} // namespace tidelark::server
