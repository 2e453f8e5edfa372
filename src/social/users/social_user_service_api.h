// The public profile of any player, and changes to the current player's own.
#pragma once

#include "connection/accounts/current_user_social_info_updated_event.h"
#include "engine/object/containers.h"
#include "services/player/value_types.h"

#include <optional>

namespace tidelark {

class SocialUserServiceApi {
public:
    using ProfileAndIdentity = Pair<Ref<SocialUserInfo>, Ref<NetworkIdentity>>;

    virtual ~SocialUserServiceApi() = default;

    /// Fresh from the server.
    virtual Task<ProfileAndIdentity> getMySocialUserInfo() = 0;
    /// Cached for an hour, and batched with the other lookups of the moment. The record is shared: do not change it.
    virtual Task<Ref<SocialUserInfo>> getSocialUserInfo(const std::string& userId) = 0;
    /// When the server refuses one of these two, the error's message is its error code.
    virtual Task<Ref<SocialUserInfo>> updateUserName(const std::string& name) = 0;
    /// With neither argument, removes the picture.
    virtual Task<Ref<SocialUserInfo>> updateUserProfileImage(std::optional<std::string> pngBytes,
                                                             std::optional<std::string> stockImage) = 0;
    /// The server's mapping between those social-network ids and game user ids.
    virtual Task<OrderedMap<std::string, std::string>>
    getFriendUserIds(SNID networkId, std::vector<std::string> socialNetworkUserIds) = 0;
    virtual void invalidateSocialUserInfo(const std::string& userId) = 0;
};

} // namespace tidelark
