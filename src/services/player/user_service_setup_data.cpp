#include "services/player/user_service_setup_data.h"

#include "connection/accounts/auth_service_api.h"
#include "core/startup/service_locator.h"

namespace tidelark {

Promise<Ref<SocialUserInfo>> GameUserServiceSetupData::getMySocialUserInfo() {
    notBuilt("social user service");
}

void GameUserServiceSetupData::setUserAccountVerificationStatus(const std::string& userId,
                                                                AccountVerificationCode status) {
    getService<AuthServiceApi>()->setUserAccountVerificationStatus(userId, status);
}

void GameUserServiceSetupData::logout() {
    getService<AuthServiceApi>()->logout(false);
}

} // namespace tidelark
