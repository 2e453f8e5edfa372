// The topic "friend". Once its first data is in, it offers the player's social-network friends to the server.
#pragma once

#include "connection/game_server_topic.h"
#include "engine/async/callback.h"
#include "social/friends/friend_commands.h"
#include "social/friends/friend_messages.h"

namespace tidelark {

class FriendTopic : public GameServerTopic {
public:
    explicit FriendTopic(GameServerProxy& serverProxy) : GameServerTopic(serverProxy, "friend") {}

    /// The first caller of each wins.
    void initFriendDataUpdatedSubscription(Action<Ref<FriendData>> handler);
    void initPresenceUpdatedSubscription(Action<FriendPresenceUpdatedMessage> handler);
    bool handleApplicationMessage(const Ref<ApplicationMessage>& message) override;

private:
    void takeFriendData(const Ref<FriendData>& data);
    void offerNetworkFriends();
    bool isFriendOrRemoved(const NetworkIdentity& identity) const;

    Action<Ref<FriendData>> friendDataUpdatedSubscriber;
    Action<FriendPresenceUpdatedMessage> updatedPresenceInfoSubscriber;
    Ref<FriendData> cachedFriendData;
};

} // namespace tidelark
