// The game's answers to the services that log the player in and look after the account.
#pragma once

#include "connection/accounts/apple/apple_sign_in_service.h"
#include "connection/accounts/auth_provider.h"
#include "connection/accounts/auth_service_api.h"
#include "connection/accounts/zend_service.h"
#include "social/facebook/facebook_service_api.h"

namespace tidelark {

// One object plays two parts: it is the setup data of the auth service and also that of the
// providers it creates. It is the one adapter here that hands out Handles to itself, and the one
// that derives from Object.
class GameAuthServiceSetupData final : public Object, public IAuthServiceSetupData, public IAuthProviderSetupData {
public:
    GameAuthServiceSetupData();

    // The vector is copied but its Refs are not new providers, so each call gives out the same
    // ones.
    std::vector<Ref<IAuthProvider>> providers() const override { return _providers; }
    std::string oldAuthStateKey() const override { return "com.belvane.tidelarka.AuthState"; }
    void reloadNextFrame(std::string message) override;
    void updateAuthCredentials(Ref<AuthCredentials> credentials) override;
    Task<bool> checkNetworkIdentityAvailable(SNID networkId, std::string networkUserId) override;

private:
    // Filled by the constructor, Facebook first and guest second. Apple sign-in has no entry here
    // and goes through its own adapter below.
    std::vector<Ref<IAuthProvider>> _providers;
};

class GameFacebookServiceSetupData final : public IFacebookServiceSetupData {
public:
    std::string FacebookAppId() const override;
    Ref<AuthState> getAuthState() const override;
    Task<Ref<AuthCredentials>> upgradeAuthCredentials(Ref<AuthCredentials> credentials) override;
    void postSocialFlowAnalytics(const std::vector<std::string>& ids) override;
    void postClickInviteFriendAnalytics() override;
    Task<> serverLog(const std::string& message) override;
};

// Besides credentials, this lends the Apple sign-in service an input lock and a two-button popup.
// A lock is removed by the key it was added with.
class GameAppleSignInServiceSetupData final : public IAppleSignInServiceSetupData {
public:
    Task<Ref<AuthCredentials>> upgradeAuthCredentials(Ref<AuthCredentials> credentials) override;
    Task<Ref<AuthCredentials>> generateTestJwt(NetworkIdentity networkIdentity) override;
    bool hasLock(const std::string& key) const override;
    void addLock(const std::string& key, bool showVisual) override;
    void removeLock(const std::string& key) override;
    Task<std::string> openLoginPopup(std::string title, std::string message, std::string rejectId,
                                     std::string rejectText, std::string acceptId, std::string acceptText) override;
};

// The name and the address have fallbacks for a missing user or missing game data, while the id is
// asked of the user service directly.
class GameZendServiceSetupData final : public IZendServiceSetupData {
public:
    std::string userId() const override;
    std::string username() const override;
    std::string address() const override;
    std::string additional() const override { return {}; }
};

} // namespace tidelark
