// Decides who the player is. The connection service opens its session as soon as a login has published credentials.
#pragma once

#include "connection/accounts/account_verification_status.h"
#include "connection/accounts/auth_provider.h"

namespace tidelark {

struct AutoLoginResponse {
    enum class Code { LOGGED_IN, NEVER_LOGGED_IN, LOGGED_OUT };

    /// Set only with LOGGED_IN.
    std::optional<SNID> snid;
    Code code = Code::NEVER_LOGGED_IN;
};

class AuthServiceApi : public Object {
public:
    using StatusPromise = Promise<Ref<AccountVerificationStatus>>;

    /// Fetches and publishes the login configuration, then prepares every provider.
    virtual Task<> init() = 0;
    /// Repeats the login of the last run, unless the player logged out.
    virtual Task<AutoLoginResponse> tryAutoLogin() = 0;
    /// An empty `networkUserId` takes any user of the network.
    virtual Task<> login(SNID network, std::string networkUserId) = 0;
    virtual Task<> logout(bool autoReload) = 0;
    /// Links the identity to the account on the server, and switches the login to it.
    virtual Task<> connectToNetwork(NetworkIdentity networkIdentity) = 0;

    // These resolve with the live status. A refusal by the server is its `statusCode`, not a rejection.
    virtual StatusPromise startVerification(std::string countryCode, std::string phoneNumber) = 0;
    virtual StatusPromise completeVerification(std::string code) = 0;
    virtual StatusPromise startRecovery(std::string countryCode, std::string phoneNumber) = 0;
    /// Replaces the device's guest token. Logging in with the new one is left to the caller.
    virtual StatusPromise completeRecovery(std::string code) = 0;
    virtual StatusPromise unverifyAccount() = 0;

    /// Absent while there are no credentials.
    virtual std::optional<SNID> getActiveNetworkId() const = 0;
    virtual bool isAccountSecured() const = 0;
    virtual Task<Ref<NetworkUserInfo>> getNetworkUserInfo(SNID network) = 0;
    virtual Task<bool> checkNetworkIdentityAvailable(SNID networkId, std::string networkUserId) = 0;
    /// Forgets the stored state only, so it takes effect at the next start.
    virtual void resetAuthState() = 0;

    virtual Ref<AccountVerificationStatus> getUserAccountVerificationStatus() const = 0;
    /// For the user service, after every game login.
    virtual void setUserAccountVerificationStatus(std::string userId, AccountVerificationCode statusCode) = 0;

    /// The profile of the newest earlier login on that network that is still logged in. May be empty.
    virtual Ref<SocialUserInfo> getAuthenticatedSocialUserInfo(SNID network) const = 0;
    /// The result is neither stored nor published.
    virtual Task<Ref<AuthCredentials>> upgradeAuthCredentials(Ref<AuthCredentials> credentials) = 0;
    virtual Task<Ref<AuthCredentials>> generateTestJwt(NetworkIdentity networkIdentity) = 0;
    virtual Ref<AuthState> getAuthState() const = 0;
};

class IAuthServiceSetupData {
public:
    virtual ~IAuthServiceSetupData() = default;
    virtual std::vector<Ref<IAuthProvider>> providers() const = 0;
    /// The preference from which the state of an older build is taken over, once.
    virtual std::string oldAuthStateKey() const = 0;
    /// Asks for a soft restart. The message may be empty.
    virtual void reloadNextFrame(std::string message) = 0;
};

} // namespace tidelark
