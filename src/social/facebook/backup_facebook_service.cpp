/*
 * Logs in without any dialog by searching the player's login history for a Facebook entry that has
 * a secondary token. The result is kept in authInfo, whose presence alone means logged in.
 */
#include "social/facebook/backup_facebook_service.h"

#include "engine/object/containers.h"

namespace tidelark {

bool BackupFacebookService::isLoggedIn(const std::string& userId) const {
    // An empty id asks whether anybody is logged in.
    return authInfo && (userId.empty() || userId == authInfo->userId);
}

void BackupFacebookService::login(Action<FacebookLoginOutcome> onOutcome, Action<Ref<FBAuthInfo>>) {
    const auto earlier = firstOrDefault(setupData->getAuthState()->loginHistory, [](const Ref<LoginInfo>& login) {
        return login->network == SNID::FACEBOOK && login->secondaryToken;
    });
    // Leaves authInfo as it was, so a failed attempt does not end an existing login.
    if (!earlier) return onOutcome({.errorMessage = "No valid FB logins found"});

    // The secondary token also fills authToken, as there is no SDK to supply one.
    authInfo = makeRef<FBAuthInfo>(FBAuthInfo{.userId = earlier->networkUserId,
                                              .authToken = *earlier->secondaryToken,
                                              .secondaryToken = earlier->secondaryToken});
    onOutcome({.success = true, .authInfo = authInfo});
}

void BackupFacebookService::logout(Action<> onLoggedOut) {
    authInfo = {};
    onLoggedOut();
}

Task<Ref<FacebookSocialUser>> BackupFacebookService::getSocialUser(const std::string& userId) {
    return Promise<Ref<FacebookSocialUser>>::resolved(
        makeRef<FacebookSocialUser>(FacebookSocialUser{.socialId = userId}));
}

} // namespace tidelark
