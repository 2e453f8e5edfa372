// Logs in through the Apple sign-in service. The game lists it only on a platform that supports that.
#pragma once

#include "connection/accounts/auth_provider.h"

namespace tidelark {

class AppleAuthProvider : public AuthProvider {
public:
    explicit AppleAuthProvider(Handle<IAuthProviderSetupData> setupData) : AuthProvider(std::move(setupData)) {}

    Promise<> init() override { return Promise<>::resolved(); }
    SNID networkType() const override { return SNID::APPLE; }
    bool isSecuredAccountType() const override { return true; }
    bool isLoggedIn(const std::string& networkUserId) const override;
    Promise<Ref<LoginResult>> login(std::string networkUserId, bool refreshToken) override;
    Promise<> logout() override { return Promise<>::resolved(); }
    Task<Ref<NetworkUserInfo>> getNetworkUserInfo() override;
    Promise<Ref<AuthCredentials>> getLoggedInCredentials(NetworkIdentity networkIdentity) override;
};

} // namespace tidelark
