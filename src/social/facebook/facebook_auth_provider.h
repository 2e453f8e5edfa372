// Logging in with Facebook, for the authentication service.
#pragma once

#include "connection/accounts/auth_provider.h"

namespace tidelark {

class FacebookAuthProvider final : public AuthProvider {
public:
    explicit FacebookAuthProvider(Handle<IAuthProviderSetupData> setupData) : AuthProvider(std::move(setupData)) {}

    Task<> init() override;
    SNID networkType() const override { return SNID::FACEBOOK; }
    bool isSecuredAccountType() const override { return true; }
    bool isLoggedIn(const std::string& networkUserId) const override;
    /// The player picks the account, so `networkUserId` is not used.
    Task<Ref<LoginResult>> login(std::string networkUserId, bool refreshToken) override;
    Task<> logout() override;
    Task<Ref<NetworkUserInfo>> getNetworkUserInfo() override;
    Task<Ref<AuthCredentials>> getLoggedInCredentials(NetworkIdentity networkIdentity) override;
};

} // namespace tidelark
