// Logs in with the guest service's token.
#pragma once

#include "connection/accounts/auth_provider.h"

namespace tidelark {

class GuestAuthProvider : public AuthProvider {
public:
    explicit GuestAuthProvider(Handle<IAuthProviderSetupData> setupData) : AuthProvider(std::move(setupData)) {}

    Task<> init() override { return Promise<>::resolved(); }
    SNID networkType() const override { return SNID::ANONYMOUS_DEVICE; }
    bool isSecuredAccountType() const override { return false; }
    bool isLoggedIn(const std::string& networkUserId) const override;
    /// A device has one guest, whichever is asked for.
    Task<Ref<LoginResult>> login(std::string networkUserId, bool refreshToken) override;
    Task<> logout() override { return Promise<>::resolved(); }
    Task<Ref<NetworkUserInfo>> getNetworkUserInfo() override;
    Task<Ref<AuthCredentials>> getLoggedInCredentials(NetworkIdentity networkIdentity) override;
};

} // namespace tidelark
