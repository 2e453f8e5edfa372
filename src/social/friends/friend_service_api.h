// The client's view of the friend graph, who of the friends is online, and the requests that change the graph.
#pragma once

#include "core/events/event_bus.h"
#include "core/events/event_hub_event.h"
#include "services/player/value_types.h"
#include "social/friends/friend_challenge_user_data.h"
#include "social/friends/friend_commands.h"
#include "social/friends/friend_messages.h"

namespace tidelark {

struct FriendDataUpdatedEvent : EventHubEvent {
    Ref<FriendData> updatedFriendData;
};

struct FriendPresenceUpdatedEvent : EventHubEvent {
    /// The service's own map of every friend seen so far: it changes with the next push.
    Ref<const PresenceInfos> updatedPresenceInfo;
};

/// Players whom this one invited have become friends.
struct AcceptedInviteUpdateEvent : EventHubEvent {
    std::vector<std::string> acceptedInviteFriends;
};

struct FriendChallengeStatsUpdatedEvent : Quillon::EventBase {
    /// The friend's user id, and the new record against that friend.
    Pair<std::string, Ref<FriendChallengeStats>> updatedFriendChallengeStats;
};

struct FriendsTabViewedEvent : Quillon::EventBase {};
struct GiftTabViewedEvent : Quillon::EventBase {};

/// One social network's source of friends.
class IFriendsProvider : public Object {
public:
    virtual SNID getSocialNetwork() const = 0;
    virtual Task<std::vector<SocialNetworkFriendInfo>> getSocialNetworkFriends() = 0;
    virtual bool isEnabled() const = 0;
};

class IFriendLoginSubscription : public Object {
public:
    /// The friends who have come online since the last call.
    virtual std::vector<std::string> getLoginsAndMarkSeen() = 0;
    virtual void unsubscribe() = 0;
};

/// Until the first friend data has arrived, the queries answer as for a player without friends.
class FriendServiceApi {
public:
    /// Resolves with the server's refusal, which is empty on success.
    using Refusal = Promise<Ref<ServiceException>>;

    virtual ~FriendServiceApi() = default;

    /// Throws for a second provider of one network.
    virtual void registerProvider(Ref<IFriendsProvider> provider) = 0;
    /// Those of the network that the player is logged in with.
    virtual Task<std::vector<SocialNetworkFriendInfo>> getSocialNetworkFriends() = 0;
    virtual OrderedSet<SNID> getEnabledSocialNetworks() const = 0;

    virtual bool isFriend(const std::string& friendId) const = 0;
    virtual FriendData::Friends getFriends() const = 0;
    virtual std::vector<Ref<FriendData::Message>> getMessages() const = 0;
    virtual Ref<const PresenceInfos> GetCurrentPresenceInfos() const = 0;
    virtual std::vector<Ref<FriendData::SentFriendRequestMessage>> getSentFriendRequestMessages() const = 0;
    virtual std::vector<std::string> getFriendUserIds() const = 0;
    virtual bool hasMessagesFromUser(const std::string& userId) const = 0;
    virtual bool hasReceivedFriendRequestFromUser(const std::string& userId) const = 0;
    virtual bool hasSentFriendRequestToUser(const std::string& userId) const = 0;

    virtual Task<> sendAppInvite() = 0;
    virtual Refusal sendFriendRequest(const std::string& friendId) = 0;
    virtual Refusal cancelFriendRequest(const std::string& friendId) = 0;
    virtual Refusal acceptFriendRequest(const std::string& friendId) = 0;
    virtual Refusal declineFriendRequest(const std::string& friendId, bool block) = 0;
    virtual Refusal removeFriend(const std::string& friendId, bool block) = 0;
    virtual Task<> unblockFriendRequest(const std::string& friendId, std::optional<SNID> socialNetworkId,
                                        std::optional<std::string> socialNetworkUserId) = 0;
    virtual Refusal consumeFriendReferralCode(const std::string& referralCode) = 0;
    virtual Task<Ref<AddNetworkFriendsCommand::Result>> addNetworkFriends(NetworkFriendIds networkFriends) = 0;

    /// The callback runs when friends come online, at most once in half an hour for each.
    virtual Ref<IFriendLoginSubscription> subscribeForFriendLogin(Action<> loginNotifyCallback) = 0;

    /// Absent before login.
    virtual std::optional<OrderedMap<std::int64_t, std::string>> getNewFriendRequests() const = 0;
    virtual void clearNewFriendsRequestList() = 0;
    virtual std::vector<Ref<FriendData::Friend>> getNewFriends() const = 0;
    virtual void clearNewFriendsList() = 0;
};

} // namespace tidelark
