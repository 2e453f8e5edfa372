// The progress behind a login, shown when the player must choose between two accounts.
#pragma once

#include "connection/accounts/auth_credentials.h"
#include "connection/accounts/social_user_info.h"
#include "engine/object/object.h"
#include "engine/time/instant.h"

#include <optional>

namespace tidelark {

struct UserGameState {
    std::string userId;
    Ref<SocialUserInfo> socialInfo;
    NetworkIdentity networkIdentity;
    int64_t trophies = 0;
    int64_t coins = 0;
    int64_t premium = 0;
    int maxTour = 0;
    Instant createTime;
    Instant lastLoginTime;
    std::optional<Instant> dateJoined;
};

} // namespace tidelark
