// The commands that read and change public profiles.
#pragma once

#include "connection/accounts/auth_credentials.h"
#include "connection/accounts/social_user_info.h"
#include "connection/commands/client_command.h"
#include "connection/service_exception.h"
#include "engine/object/containers.h"
#include "engine/object/object.h"

#include <optional>

namespace tidelark {

// Carries no user id, so the service fills the profile's `userId` from its own user record.
struct GetCurrentSocialUserInfoCommand : NonTransactionCommand {
    struct Params {};
    struct Result {
        Ref<SocialUserInfo> socialUser;
        Ref<NetworkIdentity> networkIdentity;
    };
};

struct GetSocialUserInfoCommand : NonTransactionCommand {
    struct Params {
        std::vector<std::string> userIds;
    };
    struct Result {
        // Keyed by user id. An entry may be null; the service's loader skips it, and copies the
        // key into the profile of the others.
        OrderedMap<std::string, Ref<SocialUserInfo>> socialUsers;
    };
};

struct GetFriendUserIdsCommand : NonTransactionCommand {
    struct Params {
        // The network that the ids below belong to. The service always sets it from its caller's
        // argument.
        SNID snid = SNID::ANONYMOUS_DEVICE;
        std::vector<std::string> friendNetworkUserIds;
    };
    struct Result {
        OrderedMap<std::string, std::string> friendUserIds;
    };
};

// Shared by both update commands, so that a single method can apply either answer.
struct ProfileChangeResult {
    /// Set when the server refuses.
    Ref<ServiceException> exception;
    // May be null even without an exception; the user record then keeps its name and picture.
    Ref<SocialUserInfo> updatedSocialInfo;
    Ref<NetworkIdentity> networkIdentity;
};

struct UpdateUserNameCommand : ClientCommand {
    struct Params {
        std::string name;
    };
    using Result = ProfileChangeResult;
};

struct UpdateUserProfileImageCommand : ClientCommand {
    struct Params {
        // Stays unset when the caller gives no picture bytes, which is different from sending
        // empty ones.
        std::optional<Base64Bytes> pngBytes;
        std::optional<std::string> stockImage;
    };
    using Result = ProfileChangeResult;
};

} // namespace tidelark
