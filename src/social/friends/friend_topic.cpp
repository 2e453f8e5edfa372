#include "social/friends/friend_topic.h"

#include "connection/accounts/auth_events.h"
#include "core/startup/service_locator.h"
#include "social/friends/friend_service_api.h"

namespace tidelark {

static const TopicRegistration<FriendTopic> registration;

void FriendTopic::initFriendDataUpdatedSubscription(Action<Ref<FriendData>> handler) {
    if (!friendDataUpdatedSubscriber) friendDataUpdatedSubscriber = std::move(handler);
}

void FriendTopic::initPresenceUpdatedSubscription(Action<FriendPresenceUpdatedMessage> handler) {
    if (!updatedPresenceInfoSubscriber) updatedPresenceInfoSubscriber = std::move(handler);
}

bool FriendTopic::handleApplicationMessage(const Ref<ApplicationMessage>& message) {
    if (const auto update = as<FriendDataUpdatedMessage>(message); update && friendDataUpdatedSubscriber) {
        if (update->updatedFriendData) takeFriendData(update->updatedFriendData);
        return true;
    }
    if (const auto update = as<FriendPresenceUpdatedMessage>(message); update && updatedPresenceInfoSubscriber) {
        updatedPresenceInfoSubscriber(*update);
        return true;
    }
    return false;
}

void FriendTopic::takeFriendData(const Ref<FriendData>& data) {
    // A login that has already happened is replayed to a late subscriber.
    if (!cachedFriendData) eventHub().subscribe<BelUserLoginEvent>(this, &FriendTopic::offerNetworkFriends);
    cachedFriendData = data;
    friendDataUpdatedSubscriber(data);
}

void FriendTopic::offerNetworkFriends() {
    if (EventHub::instanceValid()) eventHub().unsubscribe<BelUserLoginEvent>(this);

    const auto service = getService<FriendServiceApi>();
    const auto offer = [this, service](const std::vector<SocialNetworkFriendInfo>& networkFriends) {
        NetworkFriendIds offered;
        for (const auto& networkFriend : networkFriends)
            if (const auto& identity = networkFriend.networkIdentity; !isFriendOrRemoved(identity))
                offered[identity.socialNetworkId].push_back(identity.socialNetworkUserId);
        return offered.empty() ? Promise<>::resolved() : Promise<>(service->addNetworkFriends(std::move(offered)));
    };
    // Nobody asked for this, so nobody is told when it fails.
    service->getSocialNetworkFriends().then(this, offer).catch_(noOwner, [] {}).done();
}

bool FriendTopic::isFriendOrRemoved(const NetworkIdentity& identity) const {
    const auto* removed = findValue(cachedFriendData->removedNetworkFriendIds, identity.socialNetworkId);
    if (removed && removed->contains(identity.socialNetworkUserId)) return true;
    return std::ranges::any_of(cachedFriendData->friends, [&](const auto& entry) {
        const auto* userId = findValue(entry.second->networkUserIds, identity.socialNetworkId);
        return userId && *userId == identity.socialNetworkUserId;
    });
}

} // namespace tidelark
