// The player's friend graph. The server owns it and pushes it whole; the client never edits it.
#pragma once

#include "connection/accounts/auth_credentials.h"
#include "engine/object/containers.h"
#include "engine/object/object.h"
#include "engine/time/instant.h"

namespace tidelark {

struct FriendData {
    struct Friend {
        enum class Source { Invited, AcceptedInvite, SocialNetwork, ingame };

        Source source = Source::Invited;
        OrderedMap<SNID, std::string> networkUserIds;
        Instant createTime;
        /// Not on the wire: the friend's key in `friends`.
        std::string friendId;
    };

    /// A pending friend request.
    struct Message {
        virtual ~Message() = default;

        /// The other player.
        std::string userId;
        Instant timestamp;
    };
    struct SentFriendRequestMessage : Message {};
    struct ReceivedFriendRequestMessage : Message {};

    using Friends = OrderedMap<std::string, Ref<Friend>>;

    Friends friends;
    std::vector<Ref<Message>> messages;
    OrderedSet<std::string> blockedIds;
    /// Social-network friends whom the player removed. They are never offered to the server again.
    OrderedMap<SNID, OrderedSet<std::string>> removedNetworkFriendIds;

    bool isFriend(const std::string& friendId) const { return friends.contains(friendId); }
    bool isBlocked(const std::string& friendId) const { return blockedIds.contains(friendId); }
    std::vector<Ref<SentFriendRequestMessage>> sentFriendRequestMessages() const;
    std::vector<Ref<ReceivedFriendRequestMessage>> receivedFriendRequestMessages() const;
    bool hasSentFriendRequest(const std::string& friendId) const;
    bool hasReceivedFriendRequest(const std::string& friendId) const;

private:
    DESCRIBED;
    void completeAfterReading();
};

/// A friend on an external social network, as its provider reports them.
class SocialNetworkFriendInfo {
public:
    explicit SocialNetworkFriendInfo(NetworkIdentity identity, std::string name = {}, std::string pictureUrl = {})
        : networkIdentity(std::move(identity)), profilePictureUrl(std::move(pictureUrl)), _name(std::move(name)) {}

    std::string name() const { return _name.empty() ? "UNKNOWN" : _name; }

    NetworkIdentity networkIdentity;
    std::string profilePictureUrl;

private:
    std::string _name;
};

} // namespace tidelark
