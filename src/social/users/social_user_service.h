// Looks profiles up through a batching cache, so that a list of twenty players costs two round trips.
#pragma once

#include "connection/accounts/bel_user.h"
#include "core/cache/cache.h"
#include "core/startup/service_locator.h"
#include "social/users/social_user_service_api.h"

namespace tidelark {

struct ProfileChangeResult;

/// The name and the picture are those of the game's own user record.
class ISocialUserServiceSetupData : public IUserHasUsername, public IUserHasProfilePicURL {
public:
    /// Empty before login.
    virtual Ref<BelUser> getUser() const = 0;

    std::string getUserId() const {
        const auto user = getUser();
        return user ? user->getId() : "";
    }
};

class SocialUserService final : public Object, public SocialUserServiceApi, public ServiceLocator::IDestroy {
public:
    explicit SocialUserService(Ref<ISocialUserServiceSetupData> setupData);
    void destroy() override;

    Task<ProfileAndIdentity> getMySocialUserInfo() override;
    Task<Ref<SocialUserInfo>> getSocialUserInfo(const std::string& userId) override { return _cache->get(userId); }
    Task<Ref<SocialUserInfo>> updateUserName(const std::string& name) override;
    Task<Ref<SocialUserInfo>> updateUserProfileImage(std::optional<std::string> pngBytes,
                                                     std::optional<std::string> stockImage) override;
    Task<OrderedMap<std::string, std::string>> getFriendUserIds(SNID networkId,
                                                                std::vector<std::string> socialNetworkUserIds) override;
    void invalidateSocialUserInfo(const std::string& userId) override { _cache->invalidate(userId); }

private:
    Task<Ref<SocialUserInfo>> applyProfileChange(const Ref<ProfileChangeResult>& result);

    Ref<ISocialUserServiceSetupData> _setupData;
    Ref<ICache<std::string, Ref<SocialUserInfo>>> _cache;
    EventHubChannel<CurrentUserSocialInfoUpdatedEvent> _channel;
};

} // namespace tidelark
