// What a login needs of the social and the authentication services.
#pragma once

#include "connection/accounts/account_verification_code.h"
#include "connection/accounts/social_user_info.h"
#include "engine/async/promise.h"

namespace tidelark {

class IUserServiceSetupData {
public:
    virtual ~IUserServiceSetupData() = default;

    virtual Task<Ref<SocialUserInfo>> getMySocialUserInfo() = 0;
    virtual void setUserAccountVerificationStatus(const std::string& userId, AccountVerificationCode status) = 0;
    /// Without reloading the game.
    virtual void logout() = 0;
};

/// Asks the registered services, some of which are created after the user service.
class GameUserServiceSetupData : public IUserServiceSetupData {
public:
    Task<Ref<SocialUserInfo>> getMySocialUserInfo() override;
    void setUserAccountVerificationStatus(const std::string& userId, AccountVerificationCode status) override;
    void logout() override;
};

} // namespace tidelark
