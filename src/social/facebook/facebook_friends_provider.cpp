/*
 * Converts Facebook profiles into the friend service's network-neutral records, tagging each id
 * with its network, and yields an empty list while the provider is disabled.
 */
#include "social/facebook/facebook_friends_provider.h"

namespace tidelark {

Task<std::vector<SocialNetworkFriendInfo>> FacebookFriendsProvider::getSocialNetworkFriends() {
    std::vector<SocialNetworkFriendInfo> friends;
    if (!isEnabled()) co_return friends;
    const auto users = co_await facebookService->getUserFriends();
    for (const auto& user : users)
        friends.emplace_back(NetworkIdentity{SNID::FACEBOOK, user->socialId}, user->fullName, user->imageUrl);
    co_return friends;
}

} // namespace tidelark
