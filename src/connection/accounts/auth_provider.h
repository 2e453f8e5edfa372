// One way to log in: as a guest, or through a social network.
#pragma once

#include "connection/accounts/auth_state.h"
#include "engine/async/promise.h"

namespace tidelark {

/// A provider fills in what it knows.
struct NetworkUserInfo {
    std::string socialId;
    std::string fullName;
    std::string imageUrl;
    /// Whether the identity is still free on the game server.
    bool networkIdentityAvailable = false;
};

/// What a provider may ask of the game.
class IAuthProviderSetupData {
public:
    virtual ~IAuthProviderSetupData() = default;
    /// The provider has received refreshed credentials.
    virtual void updateAuthCredentials(Ref<AuthCredentials> credentials) = 0;
    virtual Task<bool> checkNetworkIdentityAvailable(SNID networkId, std::string networkUserId) = 0;
};

class IAuthProvider : public Object {
public:
    virtual Task<> init() = 0;
    virtual SNID networkType() const = 0;
    /// Whether a login on this network secures the account. A guest's does not.
    virtual bool isSecuredAccountType() const = 0;
    virtual bool isLoggedIn(const std::string& networkUserId) const = 0;
    /// An empty `networkUserId` takes any user. `refreshToken` asks the provider to report later token refreshes.
    virtual Task<Ref<LoginResult>> login(std::string networkUserId, bool refreshToken) = 0;
    virtual Task<> logout() = 0;
    virtual Task<Ref<NetworkUserInfo>> getNetworkUserInfo() = 0;
    /// The credentials of that identity, when the provider is logged in as it.
    virtual Task<Ref<AuthCredentials>> getLoggedInCredentials(NetworkIdentity networkIdentity) = 0;
};

class AuthProvider : public IAuthProvider {
protected:
    explicit AuthProvider(Handle<IAuthProviderSetupData> setupData) : setupData(std::move(setupData)) {}

    /// Weak, since the setup data owns its providers.
    Handle<IAuthProviderSetupData> setupData;
};

} // namespace tidelark
