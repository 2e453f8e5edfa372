// Signing in with Apple. It exists only on the other phone platform: here every login is refused.
#pragma once

#include "connection/accounts/auth_state.h"
#include "engine/async/promise.h"
#include "engine/object/containers.h"

namespace tidelark {

class AppleSignInServiceApi : public Object {
public:
    /// An empty `networkUserId` takes any user.
    virtual Task<Ref<LoginResult>> login(std::string networkUserId) = 0;
    /// Empty while nobody is signed in.
    virtual Ref<LoginResult> getLoggedInUserInfo() const = 0;
};

/// What a platform that can sign in needs of the game.
class IAppleSignInServiceSetupData {
public:
    virtual ~IAppleSignInServiceSetupData() = default;
    virtual Task<Ref<AuthCredentials>> upgradeAuthCredentials(Ref<AuthCredentials> credentials) = 0;
    virtual Task<Ref<AuthCredentials>> generateTestJwt(NetworkIdentity networkIdentity) = 0;
    virtual bool hasLock(const std::string& key) const = 0;
    virtual void addLock(const std::string& key, bool showVisual) = 0;
    virtual void removeLock(const std::string& key) = 0;
    /// Resolves with the id of the button that was pressed.
    virtual Task<std::string> openLoginPopup(std::string title, std::string message, std::string rejectId,
                                             std::string rejectText, std::string acceptId, std::string acceptText) = 0;
};

class AppleSignInService : public AppleSignInServiceApi {
public:
    static constexpr const char* SAVED_CREDENTIALS_KEY = "AppleSignInCredentials";

    explicit AppleSignInService(Ref<IAppleSignInServiceSetupData> setupData);

    static bool isAppleSigninSupported();
    Task<Ref<LoginResult>> login(std::string networkUserId) override;
    Ref<LoginResult> getLoggedInUserInfo() const override { return loggedInUserInfo; }

private:
    enum class CredentialState { Authorized, NotAuthorized };
    /// By Apple user id.
    using SavedCredentials = OrderedMap<std::string, Ref<AuthCredentials>>;

    static Task<CredentialState> getCredentialState(const std::string& appleUserId);
    static Task<Ref<LoginResult>> signInWithApple();
    Task<Ref<LoginResult>> loginAgain(const std::string& appleUserId, CredentialState state);
    void updateSavedCredentials(const std::function<void(SavedCredentials&)>& update);

    Ref<IAppleSignInServiceSetupData> setupData;
    Ref<LoginResult> loggedInUserInfo;
    SavedCredentials savedCredentials;
};

} // namespace tidelark
