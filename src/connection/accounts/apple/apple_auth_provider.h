// Logs in through the Apple sign-in service. The game lists it only on a platform that supports that.
#pragma once

#include "connection/accounts/auth_provider.h"

namespace tidelark {

class AppleAuthProvider : public AuthProvider {
public:
    explicit AppleAuthProvider(Handle<IAuthProviderSetupData> setupData) : AuthProvider(std::move(setupData)) {}

    Task<> init() override { return Promise<>::resolved(); }
    SNID networkType() const override { return SNID::APPLE; }
    bool isSecuredAccountType() const override { return true; }
    bool isLoggedIn(const std::string& networkUserId) const override;
    Task<Ref<LoginResult>> login(std::string networkUserId, bool refreshToken) override;
    Task<> logout() override { return Promise<>::resolved(); }
    Task<Ref<NetworkUserInfo>> getNetworkUserInfo() override;
    Task<Ref<AuthCredentials>> getLoggedInCredentials(NetworkIdentity networkIdentity) override;
};

} // namespace tidelark
