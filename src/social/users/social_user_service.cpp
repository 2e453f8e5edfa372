/*
 * Reads profiles through the cache and sends changes to the server directly. The player's own
 * profile has three holders to keep in step: the cache, the user record and the subscribers of the
 * update event. Both update commands end in applyProfileChange, which sees to all three.
 */
#include "social/users/social_user_service.h"

#include "connection/connection_service_api.h"
#include "core/cache/cache_builder.h"
#include "core/events/event_hub.h"
#include "social/users/social_user_commands.h"

namespace tidelark {
namespace {

// With this many profiles held, the next one pushes out the least recently used.
constexpr int MAX_CACHED_PROFILES = 1024;
constexpr int PROFILE_LIFE_MINUTES = 60;
constexpr float MAX_BATCH_DELAY = 0.2f;
// A batch carries at most ten ids, so 25 lookups made together need three commands: ten, ten and
// five.
constexpr int MAX_BATCH_SIZE = 10;

using Profiles = std::map<std::string, Ref<SocialUserInfo>>;

Task<Profiles> loadProfiles(const std::vector<std::string>& userIds) {
    const auto byUserId = [](const Ref<GetSocialUserInfoCommand::Result>& result) {
        Profiles profiles;
        for (const auto& [userId, profile] : result->socialUsers) {
            // A null entry is left out of the map, so it is not handed to the cache as a profile.
            if (!profile) continue;
            profile->userId = userId;
            profiles[userId] = profile;
        }
        return profiles;
    };
    return runCommand<GetSocialUserInfoCommand>({userIds}).then(noOwner, byUserId);
}

} // namespace

SocialUserService::SocialUserService(Ref<ISocialUserServiceSetupData> setupData)
    : _setupData(std::move(setupData)),
      _cache(CacheBuilder<std::string, Ref<SocialUserInfo>>()
                 .setMaxTimeToLive(Duration::fromMinutes(PROFILE_LIFE_MINUTES))
                 .setEvictionPolicy(LRU_POLICY(MAX_CACHED_PROFILES))
                 .setBatchLoader({this, &loadProfiles}, MAX_BATCH_DELAY, MAX_BATCH_SIZE)
                 .build()),
      _channel(eventHub().registerPublisher<CurrentUserSocialInfoUpdatedEvent>(this)) {}

void SocialUserService::destroy() {
    // A publisher only, with no subscription to end. The hub may already be gone at shutdown.
    if (EventHub::instanceValid()) eventHub().unregisterPublisher<CurrentUserSocialInfoUpdatedEvent>(this);
}

Task<SocialUserServiceApi::ProfileAndIdentity> SocialUserService::getMySocialUserInfo() {
    const auto keep = [this](const Ref<GetCurrentSocialUserInfoCommand::Result>& result) {
        // The cache is keyed by user id, so without a login or a profile there is nothing to
        // store. The event and the result go out regardless, and their profile may be null.
        if (const auto userId = _setupData->getUserId(); !userId.empty() && result->socialUser) {
            result->socialUser->userId = userId;
            _cache->set(userId, result->socialUser);
        }
        _channel.publishEvent({result->socialUser, result->networkIdentity}).done();
        return ProfileAndIdentity{result->socialUser, result->networkIdentity};
    };
    return runCommand<GetCurrentSocialUserInfoCommand>().then(this, keep);
}

Task<Ref<SocialUserInfo>> SocialUserService::updateUserName(const std::string& name) {
    return runCommand<UpdateUserNameCommand>({name}).then(this, &SocialUserService::applyProfileChange);
}

Task<Ref<SocialUserInfo>> SocialUserService::updateUserProfileImage(std::optional<std::string> pngBytes,
                                                                    std::optional<std::string> stockImage) {
    UpdateUserProfileImageCommand::Params params{.stockImage = std::move(stockImage)};
    // The bytes are wrapped only when given, so that a missing picture stays missing in the
    // command.
    if (pngBytes) params.pngBytes = Base64Bytes{std::move(*pngBytes)};
    return runCommand<UpdateUserProfileImageCommand>(params).then(this, &SocialUserService::applyProfileChange);
}

Task<Ref<SocialUserInfo>> SocialUserService::applyProfileChange(const Ref<ProfileChangeResult>& result) {
    // A refusal leaves before anything is touched: the record, the cache and the subscribers keep
    // the old profile.
    if (result->exception) return Promise<Ref<SocialUserInfo>>::rejected(Exception(result->exception->errorCode));

    const auto& profile = result->updatedSocialInfo;
    if (const auto userId = _setupData->getUserId(); !userId.empty()) {
        if (profile) {
            // The id is filled in before the profile is published and returned, since both hand
            // out this same object.
            profile->userId = userId;
            _setupData->setUsername(profile->name);
            _setupData->setProfilePicURL(profile->imageUrl);
        }
        // The entry is dropped even when the answer has no profile, because the change was
        // accepted and the cached copy may be out of date. The next lookup loads it again.
        _cache->invalidate(userId);
    }
    _channel.publishEvent({profile, result->networkIdentity}).done();
    return Promise<Ref<SocialUserInfo>>::resolved(profile);
}

Task<OrderedMap<std::string, std::string>>
SocialUserService::getFriendUserIds(SNID networkId, std::vector<std::string> socialNetworkUserIds) {
    // Not cached: each call is a round trip. The callback uses nothing of the service, so it is
    // given no owner.
    return runCommand<GetFriendUserIdsCommand>({networkId, std::move(socialNetworkUserIds)})
        .then(noOwner, [](const Ref<GetFriendUserIdsCommand::Result>& result) { return result->friendUserIds; });
}

} // namespace tidelark
