// Turns the pushes of the friend topic into events, and keeps the friend badges in the player's client settings.
#pragma once

#include "core/events/event_hub.h"
#include "core/startup/service_locator.h"
#include "services/player/user_views.h"
#include "social/friends/friend_login_subscription.h"

namespace tidelark {

struct ISidebandDataUpdatedEvent;
struct ReferrerCodeUpdatedEvent;

/// The user and the client settings are empty before login.
class IFriendServiceSetupData {
public:
    virtual ~IFriendServiceSetupData() = default;
    virtual std::string getCurrentUserId() const = 0;
    virtual Ref<IUserHasFriendChallengeStats> getUser() const = 0;
    virtual std::optional<SNID> getActiveNetworkId() const = 0;
    virtual Ref<IFriendServiceClientSettingData> getClientSettings() const = 0;
    virtual void saveClientSettings() = 0;
};

class FriendService final : public Object, public FriendServiceApi, public ServiceLocator::IDestroy {
public:
    explicit FriendService(Ref<IFriendServiceSetupData> setupData);
    void destroy() override;

    void registerProvider(Ref<IFriendsProvider> provider) override;
    Task<std::vector<SocialNetworkFriendInfo>> getSocialNetworkFriends() override;
    OrderedSet<SNID> getEnabledSocialNetworks() const override;

    bool isFriend(const std::string& friendId) const override { return friendData().isFriend(friendId); }
    FriendData::Friends getFriends() const override { return friendData().friends; }
    std::vector<Ref<FriendData::Message>> getMessages() const override { return friendData().messages; }
    Ref<const PresenceInfos> GetCurrentPresenceInfos() const override { return cachedUpdatedPresenceInfo; }
    std::vector<Ref<FriendData::SentFriendRequestMessage>> getSentFriendRequestMessages() const override;
    std::vector<std::string> getFriendUserIds() const override;
    bool hasMessagesFromUser(const std::string& userId) const override;
    bool hasReceivedFriendRequestFromUser(const std::string& userId) const override;
    bool hasSentFriendRequestToUser(const std::string& userId) const override;

    Task<> sendAppInvite() override;
    Refusal sendFriendRequest(const std::string& friendId) override;
    Refusal cancelFriendRequest(const std::string& friendId) override;
    Refusal acceptFriendRequest(const std::string& friendId) override;
    Refusal declineFriendRequest(const std::string& friendId, bool block) override;
    Refusal removeFriend(const std::string& friendId, bool block) override;
    Task<> unblockFriendRequest(const std::string& friendId, std::optional<SNID> socialNetworkId,
                                std::optional<std::string> socialNetworkUserId) override;
    Refusal consumeFriendReferralCode(const std::string& referralCode) override;
    Task<Ref<AddNetworkFriendsCommand::Result>> addNetworkFriends(NetworkFriendIds networkFriends) override;

    Ref<IFriendLoginSubscription> subscribeForFriendLogin(Action<> loginNotifyCallback) override;
    void removeLoginSubscription(const FriendLoginSubscription* subscription);

    std::optional<OrderedMap<std::int64_t, std::string>> getNewFriendRequests() const override;
    void clearNewFriendsRequestList() override;
    std::vector<Ref<FriendData::Friend>> getNewFriends() const override;
    void clearNewFriendsList() override;

private:
    const FriendData& friendData() const;
    void registerPublishers();
    void followReferrerCodes();
    void consumeLinkedReferralCode(const ReferrerCodeUpdatedEvent& event);
    void handleSidebandData(const ISidebandDataUpdatedEvent& event);
    void onFriendData(const Ref<FriendData>& data);
    void onPresence(const FriendPresenceUpdatedMessage& message);
    void noteNewFriends(IFriendServiceClientSettingData& settings);
    void noteNewRequests(IFriendServiceClientSettingData& settings);

    Ref<IFriendServiceSetupData> _setupData;
    Ref<FriendData> cachedFriendData;
    Ref<PresenceInfos> cachedUpdatedPresenceInfo = makeRef<PresenceInfos>();
    OrderedMap<SNID, Ref<IFriendsProvider>> providers;
    std::vector<Ref<FriendLoginSubscription>> loginSubscribers;
    EventHubChannel<FriendDataUpdatedEvent> _friendDataChannel;
    EventHubChannel<FriendPresenceUpdatedEvent> _presenceChannel;
    EventHubChannel<AcceptedInviteUpdateEvent> _acceptedInviteChannel;
};

} // namespace tidelark
