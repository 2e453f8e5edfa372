#include "social/friends/friend_service.h"

#include "connection/accounts/auth_events.h"
#include "connection/connection_service_api.h"
#include "connection/sideband.h"
#include "engine/describe/enums.h"
#include "social/friends/friend_topic.h"
#include "social/links/deep_linking_service.h"

namespace tidelark {
namespace {

template <class Command>
FriendServiceApi::Refusal refusalOf(const typename Command::Params& params) {
    return runCommand<Command>(params).then(noOwner,
                                            [](const Ref<FriendCommandResult>& result) { return result->exception; });
}

std::vector<std::string> acceptedInvitesBetween(const FriendData& before, const FriendData& after) {
    std::vector<std::string> userIds;
    for (const auto& [userId, friend_] : after.friends)
        if (!before.isFriend(userId) && friend_->source == FriendData::Friend::Source::Invited)
            userIds.push_back(userId);
    return userIds;
}

} // namespace

FriendService::FriendService(Ref<IFriendServiceSetupData> setupData) : _setupData(std::move(setupData)) {
    eventHub().subscribe<ISidebandDataUpdatedEvent>(this, &FriendService::handleSidebandData);
    const auto topic = getTopic<FriendTopic>();
    topic->initFriendDataUpdatedSubscription({this, &FriendService::onFriendData});
    topic->initPresenceUpdatedSubscription({this, &FriendService::onPresence});
    registerPublishers();
    eventHub().subscribe<BelUserLoginEvent>(this, &FriendService::followReferrerCodes);
}

void FriendService::registerPublishers() {
    _friendDataChannel = eventHub().registerPublisher<FriendDataUpdatedEvent>(this, [this] {
        return std::vector(cachedFriendData ? 1 : 0, FriendDataUpdatedEvent{.updatedFriendData = cachedFriendData});
    });
    _presenceChannel = eventHub().registerPublisher<FriendPresenceUpdatedEvent>(this, [this] {
        return std::vector{FriendPresenceUpdatedEvent{.updatedPresenceInfo = cachedUpdatedPresenceInfo}};
    });
    _acceptedInviteChannel = eventHub().registerPublisher<AcceptedInviteUpdateEvent>(
        this, [this] { return std::vector<AcceptedInviteUpdateEvent>(cachedFriendData ? 1 : 0); });
}

void FriendService::destroy() {
    if (EventHub::instanceInvalid()) return;
    eventHub().unsubscribe(this);
    eventHub().unregisterPublisher<FriendDataUpdatedEvent>(this);
    eventHub().unregisterPublisher<FriendPresenceUpdatedEvent>(this);
    eventHub().unregisterPublisher<AcceptedInviteUpdateEvent>(this);
}

void FriendService::followReferrerCodes() {
    eventHub().unsubscribe<ReferrerCodeUpdatedEvent>(this);
    eventHub().subscribe<ReferrerCodeUpdatedEvent>(this, &FriendService::consumeLinkedReferralCode);
}

void FriendService::consumeLinkedReferralCode(const ReferrerCodeUpdatedEvent& event) {
    if (event.reffererCode.empty()) return;
    consumeFriendReferralCode(event.reffererCode)
        .then(this,
              [](const Ref<ServiceException>& refusal) {
                  if (!refusal) DeepLinkingServiceApi::clearDeepLinkDescription();
              })
        .done();
}

void FriendService::handleSidebandData(const ISidebandDataUpdatedEvent& event) {
    const auto sideband = as<ISidebandHasUpdatedFriendChallengeStats>(event.sidebandData);
    if (!sideband || !sideband->getUpdatedFriendChallengeStats()) return;
    const auto update = *sideband->getUpdatedFriendChallengeStats();
    const auto user = _setupData->getUser();
    if (!user || update.first.empty() || !update.second) return;

    if (!user->getFriendChallenge()) user->setFriendChallenge(makeRef<FriendChallengeUserData>());
    user->getFriendChallenge()->stats[update.first] = update.second;
    eventBus().Publish(FriendChallengeStatsUpdatedEvent{.updatedFriendChallengeStats = update});
}

void FriendService::onFriendData(const Ref<FriendData>& data) {
    if (const auto before = std::exchange(cachedFriendData, data))
        if (auto accepted = acceptedInvitesBetween(*before, *data); !accepted.empty())
            _acceptedInviteChannel.publishEvent({.acceptedInviteFriends = std::move(accepted)}).done();
    if (const auto settings = _setupData->getClientSettings()) {
        noteNewFriends(*settings);
        noteNewRequests(*settings);
    }
    _friendDataChannel.publishEvent({.updatedFriendData = data}).done();
}

void FriendService::noteNewFriends(IFriendServiceClientSettingData& settings) {
    const auto friendIds = getFriendUserIds();
    const size_t countBefore = settings.newFriends.size();
    for (const auto& friendId : friendIds)
        if (!contains(settings.oldFriendsList, friendId)) settings.newFriends.push_back(friendId);
    if (settings.newFriends.size() == countBefore) return;
    settings.oldFriendsList = friendIds;
    _setupData->saveClientSettings();
}

void FriendService::noteNewRequests(IFriendServiceClientSettingData& settings) {
    bool isChanged = false;
    for (const auto& request : friendData().receivedFriendRequestMessages())
        isChanged |= settings.newFriendRequests.try_emplace(request->timestamp.ticks, request->userId).second;
    if (isChanged) _setupData->saveClientSettings();
}

void FriendService::onPresence(const FriendPresenceUpdatedMessage& message) {
    std::vector<FriendLoginSubscription::Change> changes;
    for (const auto& [userId, info] : message.updatedPresenceInfo) {
        if (!info) continue;
        const auto before = std::exchange((*cachedUpdatedPresenceInfo)[userId], info);
        if (!before || before->connected != info->connected) changes.push_back({userId, info->connected});
    }
    // Over a copy: a callback may unsubscribe.
    for (const auto& subscription : std::vector(loginSubscribers)) subscription->applyChanges(changes);
    _presenceChannel.publishEvent({.updatedPresenceInfo = cachedUpdatedPresenceInfo}).done();
}

void FriendService::registerProvider(Ref<IFriendsProvider> provider) {
    const SNID network = provider->getSocialNetwork();
    if (!providers.try_emplace(network, std::move(provider)).second)
        throw InvalidOperation("FriendsProvider already registered for " + enumName(network));
}

Task<std::vector<SocialNetworkFriendInfo>> FriendService::getSocialNetworkFriends() {
    const auto network = _setupData->getActiveNetworkId();
    if (const auto* provider = network ? findValue(providers, *network) : nullptr)
        return (*provider)->getSocialNetworkFriends();
    return Promise<std::vector<SocialNetworkFriendInfo>>::resolved({});
}

OrderedSet<SNID> FriendService::getEnabledSocialNetworks() const {
    OrderedSet<SNID> networks;
    for (const auto& [network, provider] : providers)
        if (provider->isEnabled()) networks.insert(network);
    return networks;
}

const FriendData& FriendService::friendData() const {
    static const FriendData none;
    return cachedFriendData ? *cachedFriendData : none;
}

std::vector<Ref<FriendData::SentFriendRequestMessage>> FriendService::getSentFriendRequestMessages() const {
    return friendData().sentFriendRequestMessages();
}

std::vector<std::string> FriendService::getFriendUserIds() const {
    std::vector<std::string> userIds;
    for (const auto& [userId, friend_] : friendData().friends) userIds.push_back(userId);
    return userIds;
}

bool FriendService::hasMessagesFromUser(const std::string& userId) const {
    return std::ranges::any_of(friendData().messages, [&](const auto& message) { return message->userId == userId; });
}

bool FriendService::hasReceivedFriendRequestFromUser(const std::string& userId) const {
    return friendData().hasReceivedFriendRequest(userId);
}

bool FriendService::hasSentFriendRequestToUser(const std::string& userId) const {
    return friendData().hasSentFriendRequest(userId);
}

Task<> FriendService::sendAppInvite() {
    return runCommand<SendAppInviteCommand>();
}

FriendServiceApi::Refusal FriendService::sendFriendRequest(const std::string& friendId) {
    return refusalOf<SendFriendRequestCommand>({friendId});
}

FriendServiceApi::Refusal FriendService::cancelFriendRequest(const std::string& friendId) {
    return refusalOf<CancelFriendRequestCommand>({friendId});
}

FriendServiceApi::Refusal FriendService::acceptFriendRequest(const std::string& friendId) {
    return refusalOf<AcceptFriendRequestCommand>({friendId});
}

FriendServiceApi::Refusal FriendService::declineFriendRequest(const std::string& friendId, bool block) {
    return refusalOf<DeclineFriendRequestCommand>({friendId, block});
}

FriendServiceApi::Refusal FriendService::removeFriend(const std::string& friendId, bool block) {
    return refusalOf<RemoveFriendCommand>({friendId, block});
}

Task<> FriendService::unblockFriendRequest(const std::string& friendId, std::optional<SNID> socialNetworkId,
                                           std::optional<std::string> socialNetworkUserId) {
    return runCommand<UnblockFriendRequestCommand>({friendId, socialNetworkId, std::move(socialNetworkUserId)});
}

FriendServiceApi::Refusal FriendService::consumeFriendReferralCode(const std::string& referralCode) {
    return refusalOf<ConsumeFriendReferralCodeCommand>({referralCode});
}

Task<Ref<AddNetworkFriendsCommand::Result>> FriendService::addNetworkFriends(NetworkFriendIds networkFriends) {
    return runCommand<AddNetworkFriendsCommand>({std::move(networkFriends)});
}

Ref<IFriendLoginSubscription> FriendService::subscribeForFriendLogin(Action<> loginNotifyCallback) {
    return loginSubscribers.emplace_back(makeRef<FriendLoginSubscription>(this, std::move(loginNotifyCallback)));
}

void FriendService::removeLoginSubscription(const FriendLoginSubscription* subscription) {
    std::erase_if(loginSubscribers, [&](const auto& held) { return held.get() == subscription; });
}

std::optional<OrderedMap<std::int64_t, std::string>> FriendService::getNewFriendRequests() const {
    const auto settings = _setupData->getClientSettings();
    return settings ? std::optional(settings->newFriendRequests) : std::nullopt;
}

void FriendService::clearNewFriendsRequestList() {
    const auto settings = _setupData->getClientSettings();
    if (!settings || settings->newFriendRequests.empty()) return;
    settings->newFriendRequests.clear();
    _setupData->saveClientSettings();
}

std::vector<Ref<FriendData::Friend>> FriendService::getNewFriends() const {
    std::vector<Ref<FriendData::Friend>> friends;
    if (const auto settings = _setupData->getClientSettings())
        for (const auto& friendId : settings->newFriends)
            if (const auto friend_ = valueOr(friendData().friends, friendId)) friends.push_back(friend_);
    return friends;
}

void FriendService::clearNewFriendsList() {
    const auto settings = _setupData->getClientSettings();
    if (!settings || settings->newFriends.empty()) return;
    settings->newFriends.clear();
    _setupData->saveClientSettings();
}

} // namespace tidelark
