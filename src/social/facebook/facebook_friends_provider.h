// Hands the player's Facebook friends to the friend service.
#pragma once

#include "social/facebook/facebook_service_api.h"
#include "social/friends/friend_service_api.h"

namespace tidelark {

class FacebookFriendsProvider final : public IFriendsProvider {
public:
    explicit FacebookFriendsProvider(Handle<FacebookServiceApi> facebookService)
        : facebookService(std::move(facebookService)) {}

    SNID getSocialNetwork() const override { return SNID::FACEBOOK; }
    // The handle is tested first, so a missing service counts as disabled instead of being called.
    // The empty id asks whether anyone is logged in, whichever account that may be.
    bool isEnabled() const override { return facebookService && facebookService->isLoggedIn({}); }
    Task<std::vector<SocialNetworkFriendInfo>> getSocialNetworkFriends() override;

private:
    Handle<FacebookServiceApi> facebookService;
};

} // namespace tidelark
