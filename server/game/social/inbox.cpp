// The inbox: news and reward messages that the game's operators post for every player, and the short notices of the
// player's own record. A reward message pays once; a claimed one leaves that player's inbox.
#include "server/commands/command.h"
#include "server/game/offers/messages_of_the_day.h"
#include "server/game/records/player_notes.h"
#include "server/game/rewards/rewards.h"

#include <algorithm>

namespace tidelark::server {
namespace {

const Json& claimedOf(const Player& player) {
    return claimedInboxOf(player);
}

// Both the listing and the claim go through this check, so a message can be claimed only while it
// would be listed: from its start date on, and until its id is among the claimed ones.
bool isShown(const Player& player, const Json& message) {
    return !claimedOf(player).contains(message["id"]) && player.hasPassed(message["startDate"]);
}

// The messages are keyed by id, and the ids kept beside them carry the order: first the rules'
// messages as configured, then whatever addMessagesOfTheDay puts into the same two values.
Json inboxOf(const Player& player) {
    auto messages = Json::object();
    auto ids = Json::array();
    for (const auto& message : player.rules["inbox"]["messages"].items()) {
        if (!isShown(player, message)) continue;
        messages[message["id"].text()] = message;
        ids.append(message["id"]);
    }
    addMessagesOfTheDay(player, messages, ids);
    return {{"updatedMessages", messages}, {"orderedIds", ids}};
}

Json inboxMessage(const Player& player) {
    auto message = inboxOf(player);
    message.merge({{"topic", "messaging"}, {"type", "MessagesUpdatedMessage"}});
    return message;
}

Json claimRewardMessage(Call& call) {
    const auto& id = call.params["messageId"];
    const auto& messages = call.player.rules["inbox"]["messages"].items();
    // Only the rules' messages are searched, so an id that comes from addMessagesOfTheDay alone is
    // refused.
    const auto message = std::ranges::find_if(messages, [&](const Json& item) { return item["id"] == id; });
    if (message == messages.end() || (*message)["type"].textOr() != "RewardMessageItem" ||
        !isShown(call.player, *message))
        throw Refusal("INVALID_MESSAGE", "There is no such reward to claim");
    const auto& reward = call.player.gameData["rewards"][(*message)["rewardId"].text()];
    // Checked before the claim is recorded, so that a message whose reward is unknown is not used
    // up for nothing.
    require(!reward.isNull(), "The message names no reward");
    // Must come before the push is built: inboxMessage lists the inbox afresh, and leaves this
    // message out only once its id is here.
    claimedInboxOf(call.player).append(id);
    auto rewarded = giveReward(call.player, reward);
    call.pushes.push_back(inboxMessage(call.player));
    return {{"rewardedItems", Json::array({rewarded})}};
}

/// A notice on the player's own record.
Json clearUserMessage(Call& call) {
    auto& notices = noticesOf(call.player).items();
    const auto before = notices.size();
    // Every notice with the id goes; when none has it the list keeps its size and success is
    // false.
    std::erase_if(notices, [&](const Json& notice) { return notice["id"] == call.params["messageId"]; });
    return {{"success", notices.size() < before}};
}

// Login sends the same body as inboxMessage, which repeats this topic and type for pushes; change
// them together.
const LoginTopic messagingTopic{"messaging", "MessagesUpdatedMessage", inboxOf};

const Command commands[] = {
    {"ClaimRewardMessageItemCommand", claimRewardMessage},
    {"ClearUserMessageItemCommand", clearUserMessage},
};

} // namespace
} // namespace tidelark::server
