/*
 * Forwards each request to a service that is looked up at the moment of the call, so this object
 * holds no state and can exist before those services do.
 */
#include "services/player/user_service_setup_data.h"

#include "connection/accounts/auth_service_api.h"
#include "core/startup/service_locator.h"
#include "social/users/social_user_service_api.h"

namespace tidelark {

Task<Ref<SocialUserInfo>> GameUserServiceSetupData::getMySocialUserInfo() {
    // Only the first half of the service's answer is passed on.
    return getService<SocialUserServiceApi>()->getMySocialUserInfo().then(
        noOwner, [](const auto& answer) { return answer.first; });
}

void GameUserServiceSetupData::setUserAccountVerificationStatus(const std::string& userId,
                                                                AccountVerificationCode status) {
    getService<AuthServiceApi>()->setUserAccountVerificationStatus(userId, status);
}

void GameUserServiceSetupData::logout() {
    // Nothing is returned, so a caller cannot wait for the logout to finish.
    getService<AuthServiceApi>()->logout(false).done();
}

} // namespace tidelark
