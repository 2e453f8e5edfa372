// Published by the social service when the player's own profile has been fetched or changed.
#pragma once

#include "connection/accounts/auth_credentials.h"
#include "connection/accounts/social_user_info.h"
#include "core/events/event_hub_event.h"

namespace tidelark {

/// Either member may be empty.
struct CurrentUserSocialInfoUpdatedEvent : EventHubEvent {
    CurrentUserSocialInfoUpdatedEvent(Ref<SocialUserInfo> socialUserInfo, Ref<NetworkIdentity> networkIdentity)
        : socialUserInfo(std::move(socialUserInfo)), networkIdentity(std::move(networkIdentity)) {}

    Ref<SocialUserInfo> socialUserInfo;
    Ref<NetworkIdentity> networkIdentity;
};

} // namespace tidelark
