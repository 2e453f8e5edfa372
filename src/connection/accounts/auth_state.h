// The logins of this device, as they are kept between runs.
#pragma once

#include "connection/accounts/auth_credentials.h"
#include "connection/accounts/social_user_info.h"
#include "engine/object/object.h"

#include <optional>
#include <vector>

namespace tidelark {

struct LoginResult {
    Ref<AuthCredentials> primaryCredentials;
    std::string networkUserId;
    std::optional<std::string> secondaryToken;
};

struct LoginInfo {
    SNID network = SNID::ANONYMOUS_DEVICE;
    std::string networkUserId;
    /// Empty until the social service reports the profile.
    Ref<SocialUserInfo> socialUserInfo;
    std::optional<std::string> secondaryToken;
};

/// Stored in the serializer's plain style.
struct AuthState {
    /// Newest first.
    std::vector<Ref<LoginInfo>> loginHistory;
    /// Absent when logged out.
    std::optional<SNID> selectedNetwork;

    void updateWithSuccessfulLogin(const LoginResult& loginResult);
};

/// The login part of the boot configuration.
struct AuthConfig {
    bool secondaryFacebookAuthEnabled = false;
};

} // namespace tidelark
