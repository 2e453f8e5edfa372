// The player's friend data and gifts: the friend graph that the server keeps and sends whole, the gifts as the client
// is told them, and the server's own counts of both. The referral code is read with the stored player's own members.
#pragma once

#include "server/game/player.h"
#include "server/game/records/record.h"
#include "server/game/records/stored_player.h"

namespace tidelark::server {

/// A request between two players, kept on each side.
template <JsonRef J>
class FriendMessage : public Record<J> {
public:
    explicit FriendMessage(J& json) : Record<J>(json) {}

    /// "SentFriendRequestMessage" or "ReceivedFriendRequestMessage".
    J& type() const { return this->at("type"); }
    J& userId() const { return this->at("userId"); }
};

inline Json newFriendMessage(std::string_view type, std::string_view userId, std::string_view timestamp) {
    return {{"type", type}, {"userId", userId}, {"timestamp", timestamp}};
}

/// A friend as FriendData's friends() keeps them; `source` says how the two met.
inline Json newFriend(std::string_view source, std::string_view createTime) {
    return {{"source", source}, {"networkUserIds", Json::object()}, {"createTime", createTime}};
}

/// The friend data as the client reads it; its "removedNetworkFriendIds" is always empty, as this server links no
/// network.
template <JsonRef J>
class FriendData : public Record<J> {
public:
    explicit FriendData(J& json) : Record<J>(json) {}

    /// By friend id, {source, networkUserIds, createTime}.
    J& friends() const { return this->at("friends"); }
    /// Of FriendMessage.
    J& messages() const { return this->at("messages"); }
    J& blockedIds() const { return this->at("blockedIds"); }
};

template <JsonRef J>
class Gift : public Record<J> {
public:
    explicit Gift(J& json) : Record<J>(json) {}

    J& senderUserId() const { return this->at("senderUserId"); }
    J& coins() const { return this->at("coins"); }
    /// When it can be accepted.
    J& claimTime() const { return this->at("claimTime"); }
};

inline Json newGift(std::string_view senderUserId, std::int64_t coins, std::string_view claimTime) {
    return {{"senderUserId", senderUserId}, {"coins", coins}, {"claimTime", claimTime}};
}

/// The "gift" member of the client's record.
template <JsonRef J>
class Gifts : public Record<J> {
public:
    explicit Gifts(J& json) : Record<J>(json) {}

    /// Of Gift.
    J& pendingGifts() const { return this->at("pendingGifts"); }
    J& sentInitialGiftUserIds() const { return this->at("sentInitialGiftUserIds"); }
    /// By sender id, when its last gift was accepted.
    J& acceptedGiftTimestamps() const { return this->at("acceptedGiftTimestamps"); }
};

/// The server's counts of one day's gifts.
template <JsonRef J>
class GiftDay : public Record<J> {
public:
    explicit GiftDay(J& json) : Record<J>(json) {}

    /// The date, as the first ten characters of a time.
    J& day() const { return this->at("day"); }
    J& accepted() const { return this->at("accepted"); }
    J& sent() const { return this->at("sent"); }
};

inline Json newGiftDay(std::string_view day) {
    return {{"day", day}, {"accepted", 0}, {"sent", 0}};
}

/// A player's friend data before it has any friend, request or block.
inline Json newFriendData() {
    return {{"friends", Json::object()},
            {"messages", Json::array()},
            {"blockedIds", Json::array()},
            {"removedNetworkFriendIds", Json::object()}};
}

/// The friend data as it is kept: null for a player who has never had any.
inline Json& friendNotesOf(Player& player) {
    return player.notes["friends"];
}

inline const Json& friendNotesOf(const Player& player) {
    return player.notes["friends"];
}

/// Of a player read as it is stored.
inline const Json& storedFriendNotesOf(const Json& stored) {
    return storedNotesOf(stored)["friends"];
}

/// The player's friend data, made empty when it has none.
inline Json& friendDataOf(Player& player) {
    auto& data = friendNotesOf(player);
    if (data.isNull()) data = newFriendData();
    return data;
}

inline Gifts<Json> giftsOf(Player& player) {
    return Gifts(player.user["gift"]);
}

/// Of the client's record.
inline Gifts<const Json> giftsIn(const Json& user) {
    return Gifts(user["gift"]);
}

inline GiftDay<Json> giftDayOf(Player& player) {
    return GiftDay(player.notes["gifts"]);
}

/// By the id of each player asked within a day, when first.
inline Json& friendRequestTimesOf(Player& player) {
    return player.notes["friendRequestTimes"];
}

inline Json& invitesSentOf(Player& player) {
    return player.notes["invitesSent"];
}

} // namespace tidelark::server
