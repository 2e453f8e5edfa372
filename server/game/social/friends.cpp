// Friends by code. No screen of the game accepts a request, so a friend code makes two players friends at once; the
// request commands still work for a client that uses them.
#include "server/game/social/friends.h"

#include "server/commands/command.h"
#include "server/game/upkeep.h"
#include "server/session/presence.h"
#include "server/session/sessions.h"
#include "server/shared/bots.h"
#include "server/shared/scheduler.h"
#include "server/world.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace tidelark::server {

std::int64_t friendConfig(const Player& player, std::string_view key) {
    return player.gameData["friendConfig"][key].integer();
}

namespace {

std::string upper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return result;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

/// Codes are compared in capitals, as the client compares them.
void capitaliseCode(Player& player) {
    auto& code = player.user["referrals"]["code"];
    if (code.isText() && code.text() != upper(code.text())) code = upper(code.text());
}
const Upkeep friendCode{"friendCode", capitaliseCode};

Json presenceOf(World& world, const std::string& userId) {
    const auto presence = world.sessions ? world.sessions->presenceOf(userId) : Presence();
    // Nobody has been seen since the server started: the last login stands in.
    std::string lastSeen;
    if (presence.lastSeen) lastSeen = formatTime(*presence.lastSeen);
    else if (const auto stored = world.accounts.findPlayer(userId)) lastSeen = (*stored)["notes"]["loginTime"].textOr();
    if (lastSeen.empty()) lastSeen = formatTime(world.now());
    return {{"connected", presence.connected}, {"mode", ""}, {"lastSeen", lastSeen}};
}

Json presenceMessage(Json presence) {
    return {
        {"topic", "friend"}, {"type", "FriendPresenceUpdatedMessage"}, {"updatedPresenceInfo", std::move(presence)}};
}

Json friendsPresence(World& world, Player& player) {
    auto presence = Json::object();
    for (const auto& [friendId, _] : friendDataOf(player)["friends"].members())
        presence[friendId] = presenceOf(world, friendId);
    return presence;
}

/// Both players hear of the change after the commit.
void tellBoth(Call& call, Player& other) {
    for (Player* player : {&call.player, &other}) {
        call.pushTo(
            player->id,
            {{"topic", "friend"}, {"type", "FriendDataUpdatedMessage"}, {"updatedFriendData", friendDataOf(*player)}});
        call.pushTo(player->id, presenceMessage(friendsPresence(call.world, *player)));
    }
}

bool isBlocked(Player& player, std::string_view otherId) {
    return friendDataOf(player)["blockedIds"].contains(Json(otherId));
}

void removeMessagesWith(Player& player, std::string_view otherId) {
    auto& messages = friendDataOf(player)["messages"].items();
    std::erase_if(messages, [&](const Json& message) { return message["userId"].text() == otherId; });
}

bool hasMessage(Player& player, std::string_view kind, std::string_view otherId) {
    return std::ranges::any_of(friendDataOf(player)["messages"].items(), [&](const Json& message) {
        return message["type"].text() == kind && message["userId"].text() == otherId;
    });
}

/// Whatever requests the two sent each other.
void forgetRequests(Player& player, Player& other) {
    removeMessagesWith(player, other.id);
    removeMessagesWith(other, player.id);
}

void befriend(Call& call, Player& other, std::string_view mySource, std::string_view theirSource) {
    const auto now = formatTime(call.player.now);
    const auto entry = [&](std::string_view source) {
        return Json{{"source", source}, {"networkUserIds", Json::object()}, {"createTime", now}};
    };
    friendDataOf(call.player)["friends"][other.id] = entry(mySource);
    friendDataOf(other)["friends"][call.player.id] = entry(theirSource);
    forgetRequests(call.player, other);
}

void unfriend(Player& player, Player& other) {
    friendDataOf(player)["friends"].erase(other.id);
    friendDataOf(other)["friends"].erase(player.id);
}

void block(Player& player, std::string_view otherId) {
    if (!isBlocked(player, otherId)) friendDataOf(player)["blockedIds"].append(Json(otherId));
}

/// A refusal that is the command's ordinary answer, so that nothing it did is kept.
[[noreturn]] void decline(std::string errorCode, const std::string& message) {
    throw Refusal(std::move(errorCode), message);
}

void requireRoom(Call& call, Player& other) {
    const auto most = friendConfig(call.player, "maxFriends");
    if (std::int64_t(friendDataOf(call.player)["friends"].size()) >= most)
        decline("MAX_FRIENDS_REACHED", "The player has as many friends as there may be");
    if (std::int64_t(friendDataOf(other)["friends"].size()) >= most)
        decline("FRIEND_MAX_FRIENDS_REACHED", "The other player has as many friends as there may be");
}

Player& otherPlayer(Call& call, std::string_view otherId) {
    if (otherId.empty() || otherId == call.player.id) decline("INVALID_FRIEND", "That is no other player");
    // A bot from a board has no record until someone turns to it.
    Player* other = isBot(otherId) ? meetBot(call.effects, otherId) : call.effects.findPlayer(otherId);
    if (!other) decline("INVALID_FRIEND", "There is no such player");
    return *other;
}

/// The player that the command's `friendId` names.
Player& namedPlayer(Call& call) {
    return otherPlayer(call, call.params["friendId"].textOr());
}

void requireReceivedRequest(Player& player, const Player& other) {
    if (!hasMessage(player, "ReceivedFriendRequestMessage", other.id)) decline("NO_REQUEST", "No request was received");
}

/// Commands whose refusal is part of their result.
template <Json (*rule)(Call&)>
Json answering(Call& call) {
    try {
        return rule(call);
    } catch (const Refusal& refusal) {
        return refusal.asResult();
    }
}

Json consumeCode(Call& call) {
    const auto code = upper(trimmed(call.params["referralCode"].textOr()));
    if (code.empty()) decline("INVALID_REFERRAL_CODE", "No code was given");
    if (code == upper(call.player.user["referrals"]["code"].textOr()))
        decline("SELF_ID", "That is the player's own code");
    const auto ownerId = call.world.accounts.database().run(
        "SELECT id FROM players WHERE upper(json_extract(document, '$.user.referrals.code')) = ?1 LIMIT 1", {code});
    if (!ownerId || *ownerId == call.player.id) decline("INVALID_REFERRAL_CODE", "No player has that code");
    auto& owner = otherPlayer(call, *ownerId);
    if (areFriends(call.player, owner.id)) decline("ALREADY_FRIENDS", "The two are friends already");
    if (isBlocked(call.player, owner.id) || isBlocked(owner, call.player.id))
        decline("INVALID_REFERRAL_CODE", "No player has that code");
    requireRoom(call, owner);
    befriend(call, owner, "AcceptedInvite", "Invited");
    tellBoth(call, owner);
    return Json::object();
}

Json sendRequest(Call& call) {
    auto& other = namedPlayer(call);
    if (areFriends(call.player, other.id)) decline("ALREADY_FRIENDS", "The two are friends already");
    if (isBlocked(other, call.player.id)) decline("BLOCKED_USER", "The other player does not take requests");
    requireRoom(call, other);
    if (hasMessage(call.player, "ReceivedFriendRequestMessage", other.id)) {
        befriend(call, other, "Invited", "Invited");
    } else if (!hasMessage(call.player, "SentFriendRequestMessage", other.id)) {
        const auto sent = std::ranges::count_if(friendDataOf(call.player)["messages"].items(), [](const Json& message) {
            return message["type"].text() == "SentFriendRequestMessage";
        });
        if (sent >= friendConfig(call.player, "maxFriendRequests"))
            decline("MAX_FRIEND_REQUESTS", "The player has as many requests out as there may be");
        const auto now = formatTime(call.player.now);
        friendDataOf(call.player)["messages"].append(
            {{"type", "SentFriendRequestMessage"}, {"userId", other.id}, {"timestamp", now}});
        friendDataOf(other)["messages"].append(
            {{"type", "ReceivedFriendRequestMessage"}, {"userId", call.player.id}, {"timestamp", now}});
    }
    tellBoth(call, other);
    return Json::object();
}

Json cancelRequest(Call& call) {
    auto& other = namedPlayer(call);
    if (!hasMessage(call.player, "SentFriendRequestMessage", other.id)) decline("NO_REQUEST", "No request was sent");
    forgetRequests(call.player, other);
    tellBoth(call, other);
    return Json::object();
}

Json acceptRequest(Call& call) {
    auto& other = namedPlayer(call);
    requireReceivedRequest(call.player, other);
    requireRoom(call, other);
    befriend(call, other, "Invited", "Invited");
    tellBoth(call, other);
    return Json::object();
}

Json declineRequest(Call& call) {
    auto& other = namedPlayer(call);
    requireReceivedRequest(call.player, other);
    forgetRequests(call.player, other);
    if (call.params["block"].flagOr(false)) block(call.player, other.id);
    tellBoth(call, other);
    return Json::object();
}

Json removeFriend(Call& call) {
    auto& other = namedPlayer(call);
    const bool blocking = call.params["block"].flagOr(false);
    // A stranger who has sent no request has nothing to be removed from, nor blocked in.
    const bool related = areFriends(call.player, other.id) ||
                         hasMessage(call.player, "ReceivedFriendRequestMessage", other.id) ||
                         hasMessage(call.player, "SentFriendRequestMessage", other.id);
    if (!related) decline("NOT_FRIENDS", "The two are not friends");
    unfriend(call.player, other);
    forgetRequests(call.player, other);
    if (blocking) block(call.player, other.id);
    tellBoth(call, other);
    return Json::object();
}

Json unblock(Call& call) {
    auto& other = namedPlayer(call);
    auto& blocked = friendDataOf(call.player)["blockedIds"].items();
    std::erase(blocked, Json(other.id));
    tellBoth(call, other);
    return Json::object();
}

/// The share sheet reported that an invitation went out.
Json recordInvite(Call& call) {
    call.player.notes["invitesSent"] = call.player.notes["invitesSent"].integerOr(0) + 1;
    return Json::object();
}

Json declineNetworkFriends(Call&) {
    return Refusal("FEATURE_DISABLED", "This server links no social networks").asResult();
}

Json noFriends() {
    return {{"friends", Json::object()},
            {"messages", Json::array()},
            {"blockedIds", Json::array()},
            {"removedNetworkFriendIds", Json::object()}};
}

Json storedFriendData(const Player& player) {
    const auto& data = player.notes["friends"];
    return {{"updatedFriendData", data.isNull() ? noFriends() : data}};
}

/// A player who comes online hears where its friends are; its friends hear that it has come or gone.
void tellFriends(TaskCall& task, std::string_view userId, const Presence&) {
    auto* player = task.effects.findPlayer(userId);
    if (!player) return;
    const Json own{{std::string(userId), presenceOf(task.world, std::string(userId))}};
    for (const auto& [friendId, _] : friendDataOf(*player)["friends"].members())
        task.pushTo(friendId, presenceMessage(own));
    const bool hasFriends = friendDataOf(*player)["friends"].size() > 0;
    if (hasFriends && own[userId]["connected"].flag())
        task.pushTo(userId, presenceMessage(friendsPresence(task.world, *player)));
}
const PresenceWatch friendPresence{"friends", tellFriends};

const LoginTopic friendTopic{"friend", "FriendDataUpdatedMessage", storedFriendData};

const Command commands[] = {
    {"ConsumeFriendReferralCodeCommand", answering<consumeCode>},
    {"SendFriendRequestCommand", answering<sendRequest>},
    {"CancelFriendRequestCommand", answering<cancelRequest>},
    {"AcceptFriendRequestCommand", answering<acceptRequest>},
    {"DeclineFriendRequestCommand", answering<declineRequest>},
    {"RemoveFriendCommand", answering<removeFriend>},
    {"UnblockFriendRequestCommand", unblock},
    {"AddNetworkFriendsCommand", declineNetworkFriends},
    {"SendAppInviteCommand", recordInvite},
};

} // namespace

Json& friendDataOf(Player& player) {
    auto& data = player.notes["friends"];
    if (data.isNull()) data = noFriends();
    return data;
}

bool areFriends(Player& player, std::string_view otherId) {
    return friendDataOf(player)["friends"].has(otherId);
}

void forgetDeletedPlayer(Effects& effects, std::string_view goneId, Json goneFriendData) {
    std::set<std::string> known;
    for (const auto& [id, _] : goneFriendData["friends"].members()) known.insert(id);
    for (const auto& message : goneFriendData["messages"].items()) known.insert(message["userId"].textOr());
    for (const auto& id : known) {
        Player* other = effects.findPlayer(id);
        if (!other) continue;
        friendDataOf(*other)["friends"].erase(goneId);
        removeMessagesWith(*other, goneId);
        effects.push(
            id,
            {{"topic", "friend"}, {"type", "FriendDataUpdatedMessage"}, {"updatedFriendData", friendDataOf(*other)}});
    }
}

} // namespace tidelark::server
