// Friends by code. No screen of the game accepts a request, so a friend code makes two players friends at once; the
// request commands still work for a client that uses them.
#include "server/game/social/friends.h"

#include "server/commands/command.h"
#include "server/game/records/friends.h"
#include "server/game/records/player_notes.h"
#include "server/game/records/stored_player.h"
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

FriendData<Json> graphOf(Player& player) {
    return FriendData(friendDataOf(player));
}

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
    auto& code = referralCodeIn(player.user);
    if (code.isText() && code.text() != upper(code.text())) code = upper(code.text());
}
const Upkeep friendCode{"friendCode", capitaliseCode};

Json presenceOf(World& world, std::string_view userId) {
    const auto presence = world.sessions ? world.sessions->presenceOf(userId) : Presence();
    // Nobody has been seen since the server started: the last login stands in.
    std::string lastSeen;
    if (presence.lastSeen) lastSeen = formatTime(*presence.lastSeen);
    else if (const auto stored = world.accounts.findPlayer(userId)) lastSeen = loginTimeOf(*stored).textOr();
    if (lastSeen.empty()) lastSeen = formatTime(world.now());
    return {{"connected", presence.connected}, {"mode", ""}, {"lastSeen", lastSeen}};
}

Json presenceMessage(Json presence) {
    return {
        {"topic", "friend"}, {"type", "FriendPresenceUpdatedMessage"}, {"updatedPresenceInfo", std::move(presence)}};
}

Json friendsPresence(World& world, Player& player) {
    auto presence = Json::object();
    for (const auto& [friendId, _] : graphOf(player).friends().members())
        presence[friendId] = presenceOf(world, friendId);
    return presence;
}

enum class Friends { Changed, Unchanged };

/// Both players hear of the change after the commit. The game takes each friend data as the whole graph, so it goes
/// whole; where friends came or went, the presence of the friends follows.
void tellBoth(Call& call, Player& other, Friends friends = Friends::Changed) {
    for (Player* player : {&call.player, &other}) {
        call.pushTo(
            player->id,
            {{"topic", "friend"}, {"type", "FriendDataUpdatedMessage"}, {"updatedFriendData", friendDataOf(*player)}});
        if (friends == Friends::Changed) call.pushTo(player->id, presenceMessage(friendsPresence(call.world, *player)));
    }
}

bool isBlocked(Player& player, std::string_view otherId) {
    return graphOf(player).blockedIds().contains(Json(otherId));
}

void removeMessagesWith(Player& player, std::string_view otherId) {
    auto& messages = graphOf(player).messages().items();
    std::erase_if(messages, [&](const Json& message) { return FriendMessage(message).userId().text() == otherId; });
}

std::int64_t messagesOfKind(Player& player, std::string_view kind) {
    return std::ranges::count_if(graphOf(player).messages().items(),
                                 [&](const Json& message) { return FriendMessage(message).type().text() == kind; });
}

bool hasMessage(Player& player, std::string_view kind, std::string_view otherId) {
    return std::ranges::any_of(graphOf(player).messages().items(), [&](const Json& item) {
        const FriendMessage message(item);
        return message.type().text() == kind && message.userId().text() == otherId;
    });
}

/// Whatever requests the two sent each other.
void forgetRequests(Player& player, Player& other) {
    removeMessagesWith(player, other.id);
    removeMessagesWith(other, player.id);
}

void befriend(Call& call, Player& other, std::string_view mySource, std::string_view theirSource) {
    const auto now = formatTime(call.player.now);
    graphOf(call.player).friends()[other.id] = newFriend(mySource, now);
    graphOf(other).friends()[call.player.id] = newFriend(theirSource, now);
    forgetRequests(call.player, other);
}

void unfriend(Player& player, Player& other) {
    graphOf(player).friends().erase(other.id);
    graphOf(other).friends().erase(player.id);
}

void block(Player& player, std::string_view otherId) {
    if (!isBlocked(player, otherId)) graphOf(player).blockedIds().append(Json(otherId));
}

/// A refusal that is the command's ordinary answer, so that nothing it did is kept.
[[noreturn]] void decline(std::string errorCode, const std::string& message) {
    throw Refusal(std::move(errorCode), message);
}

void requireRoom(Call& call, Player& other) {
    const auto most = friendConfig(call.player, "maxFriends");
    if (std::int64_t(graphOf(call.player).friends().size()) >= most)
        decline("MAX_FRIENDS_REACHED", "The player has as many friends as there may be");
    if (std::int64_t(graphOf(other).friends().size()) >= most)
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
    if (code == upper(referralCodeIn(call.player.user).textOr())) decline("SELF_ID", "That is the player's own code");
    const auto ownerId = call.world.accounts.findUserByReferralCode(code);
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

/// When the player first asked the other within a day. The game keeps each received request's time among its settings
/// for good, so a request withdrawn and made again comes with the same time, else each round would add to them until
/// they could no longer be stored.
std::string requestTime(Player& player, std::string_view otherId) {
    auto& asked = friendRequestTimesOf(player);
    std::erase_if(asked.members(), [&](const Json::Member& entry) {
        return player.now - parseTime(entry.value.text()) > std::chrono::hours(24);
    });
    auto& time = asked[otherId];
    if (time.isNull()) time = formatTime(player.now);
    return std::string(time.text());
}

Json sendRequest(Call& call) {
    auto& other = namedPlayer(call);
    if (areFriends(call.player, other.id)) decline("ALREADY_FRIENDS", "The two are friends already");
    if (isBlocked(other, call.player.id)) decline("BLOCKED_USER", "The other player does not take requests");
    requireRoom(call, other);
    if (hasMessage(call.player, "ReceivedFriendRequestMessage", other.id)) {
        befriend(call, other, "Invited", "Invited");
        tellBoth(call, other);
        return Json::object();
    }
    // Asked again: nothing changes, and nobody is told.
    if (hasMessage(call.player, "SentFriendRequestMessage", other.id)) return Json::object();
    if (messagesOfKind(call.player, "SentFriendRequestMessage") >= friendConfig(call.player, "maxFriendRequests"))
        decline("MAX_FRIEND_REQUESTS", "The player has as many requests out as there may be");
    // Every request waiting could be accepted, so no more wait than the list has room for.
    const auto most = friendConfig(other, "maxFriends");
    if (std::int64_t(graphOf(other).friends().size()) + messagesOfKind(other, "ReceivedFriendRequestMessage") >= most)
        decline("FRIEND_MAX_FRIENDS_REACHED", "The other player has as many requests waiting as there is room for");
    const auto now = requestTime(call.player, other.id);
    graphOf(call.player).messages().append(newFriendMessage("SentFriendRequestMessage", other.id, now));
    graphOf(other).messages().append(newFriendMessage("ReceivedFriendRequestMessage", call.player.id, now));
    tellBoth(call, other, Friends::Unchanged);
    return Json::object();
}

Json cancelRequest(Call& call) {
    auto& other = namedPlayer(call);
    if (!hasMessage(call.player, "SentFriendRequestMessage", other.id)) decline("NO_REQUEST", "No request was sent");
    forgetRequests(call.player, other);
    tellBoth(call, other, Friends::Unchanged);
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
    tellBoth(call, other, Friends::Unchanged);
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
    auto& blocked = graphOf(call.player).blockedIds().items();
    std::erase(blocked, Json(other.id));
    tellBoth(call, other);
    return Json::object();
}

/// The share sheet reported that an invitation went out.
Json recordInvite(Call& call) {
    auto& sent = invitesSentOf(call.player);
    sent = sent.integerOr(0) + 1;
    return Json::object();
}

Json declineNetworkFriends(Call&) {
    return Refusal("FEATURE_DISABLED", "This server links no social networks").asResult();
}

Json storedFriendData(const Player& player) {
    const auto& data = friendNotesOf(player);
    return {{"updatedFriendData", data.isNull() ? newFriendData() : data}};
}

/// A player who comes online hears where its friends are; its friends hear that it has come or gone.
void tellFriends(TaskCall& task, std::string_view userId, const Presence&) {
    auto* player = task.effects.findPlayer(userId);
    if (!player) return;
    const Json own{{std::string(userId), presenceOf(task.world, std::string(userId))}};
    const auto friends = graphOf(*player).friends();
    for (const auto& [friendId, _] : friends.members()) task.pushTo(friendId, presenceMessage(own));
    const bool connected = task.world.sessions && task.world.sessions->presenceOf(userId).connected;
    if (friends.size() > 0 && connected) task.pushTo(userId, presenceMessage(friendsPresence(task.world, *player)));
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

bool areFriends(Player& player, std::string_view otherId) {
    return graphOf(player).friends().has(otherId);
}

void forgetDeletedPlayer(Effects& effects, std::string_view goneId, Json goneFriendData) {
    const FriendData gone(goneFriendData);
    std::set<std::string> known;
    for (const auto& [id, _] : gone.friends().members()) known.emplace(id);
    for (const auto& message : gone.messages().items()) known.insert(FriendMessage(message).userId().textOr());
    for (const auto& id : known) {
        Player* other = effects.findPlayer(id);
        if (!other) continue;
        graphOf(*other).friends().erase(goneId);
        removeMessagesWith(*other, goneId);
        effects.push(
            id,
            {{"topic", "friend"}, {"type", "FriendDataUpdatedMessage"}, {"updatedFriendData", friendDataOf(*other)}});
    }
}

} // namespace tidelark::server
