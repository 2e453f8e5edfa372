// Logs in through one of the game's providers, publishes the credentials, and keeps the history of logins on the
// device.
#pragma once

#include "connection/accounts/auth_events.h"
#include "connection/accounts/auth_service_api.h"
#include "core/startup/service_locator.h"

namespace tidelark {

class AccountVerification;
class RequestServiceApi;
struct CurrentUserSocialInfoUpdatedEvent;

class AuthService : public AuthServiceApi, public ServiceLocator::IDestroy {
public:
    /// The request service must be registered by now, and the boot service by `init`.
    explicit AuthService(Ref<IAuthServiceSetupData> setupData);

    Task<> init() override;
    Task<AutoLoginResponse> tryAutoLogin() override;
    Task<> login(SNID network, std::string networkUserId) override;
    Task<> logout(bool autoReload) override;
    Task<> connectToNetwork(NetworkIdentity networkIdentity) override;

    StatusPromise startVerification(std::string countryCode, std::string phoneNumber) override;
    StatusPromise completeVerification(std::string code) override;
    StatusPromise startRecovery(std::string countryCode, std::string phoneNumber) override;
    StatusPromise completeRecovery(std::string code) override;
    StatusPromise unverifyAccount() override;

    std::optional<SNID> getActiveNetworkId() const override;
    bool isAccountSecured() const override;
    Task<Ref<NetworkUserInfo>> getNetworkUserInfo(SNID network) override;
    Task<bool> checkNetworkIdentityAvailable(SNID networkId, std::string networkUserId) override;
    void resetAuthState() override;
    Ref<AccountVerificationStatus> getUserAccountVerificationStatus() const override;
    void setUserAccountVerificationStatus(std::string userId, AccountVerificationCode statusCode) override;
    Ref<SocialUserInfo> getAuthenticatedSocialUserInfo(SNID network) const override;
    Task<Ref<AuthCredentials>> upgradeAuthCredentials(Ref<AuthCredentials> credentials) override;
    Task<Ref<AuthCredentials>> generateTestJwt(NetworkIdentity networkIdentity) override;
    Ref<AuthState> getAuthState() const override { return authState; }

    void destroy() override;

private:
    using AuthStateTransform = std::function<void(AuthState&)>;

    static std::string getAuthStateKey() { return "AuthState"; }
    void migrateOldAuthState() const;
    static Ref<AuthState> loadAuthState();
    void updateAuthState(const AuthStateTransform& transform);
    void clearSelectedNetwork();
    void forgetUnsecuredLogins();

    Ref<IAuthProvider> getProvider(SNID network) const;
    Ref<IAuthProvider> currentProvider() const;
    void updateAuthCredentials(Ref<AuthCredentials> credentials);
    std::vector<AuthCredentialsUpdatedEvent> generateInitialStateEvents() const;

    void handleSocialInfoUpdated(const CurrentUserSocialInfoUpdatedEvent& event);
    void handleCredentialsRevoked(const AuthCredentialsRevokedEvent& event);

    Ref<IAuthServiceSetupData> setupData;
    Handle<RequestServiceApi> requestService;
    EventHubChannel<AuthCredentialsUpdatedEvent> authCredentialsUpdatedChannel;
    Ref<AuthCredentials> authCredentials;
    Ref<AuthState> authState;
    std::optional<Promise<Ref<AuthConfig>>> pendingAuthConfig;
    Ref<AccountVerification> _verification;
};

} // namespace tidelark
