// The game's one way to Facebook: login, profiles, friends, invitations and app events.
#pragma once

#include "connection/accounts/auth_state.h"
#include "connection/commands/client_command.h"
#include "engine/async/promise.h"
#include "engine/time/date_time.h"

namespace tidelark {

/// Both tokens are secrets: never log them.
struct FBAuthInfo {
    std::string userId;
    std::string authToken;
    /// "dd/MM/yyyy HH:mm:ss"
    std::string expirationTimeStamp;
    std::string imageUrl;
    /// The game server's own token for these credentials.
    std::optional<std::string> secondaryToken;
};

struct FacebookSocialUser {
    std::string socialId;
    std::string fullName;
    std::string imageUrl;
};
using FacebookSocialUsers = std::vector<Ref<FacebookSocialUser>>;

struct FacebookLoginOutcome {
    bool success = false;
    bool cancelled = false;
    std::string errorMessage;
    Ref<FBAuthInfo> authInfo;
};

struct GetFacebookAuthTokenCommand : NonTransactionCommand {
    struct Params {};
    struct Result {
        std::string extendedToken;
        DateTime expires;
    };
};

class IFacebookServiceSetupData {
public:
    virtual ~IFacebookServiceSetupData() = default;
    virtual std::string FacebookAppId() const = 0;
    virtual Ref<AuthState> getAuthState() const = 0;
    /// Exchanges a network's credentials for the game server's own token.
    virtual Task<Ref<AuthCredentials>> upgradeAuthCredentials(Ref<AuthCredentials> credentials) = 0;
    virtual void postSocialFlowAnalytics(const std::vector<std::string>& ids) = 0;
    virtual void postClickInviteFriendAnalytics() = 0;
    virtual Task<> serverLog(const std::string& message) = 0;
};

/// Every user id here is Facebook's.
class FacebookServiceApi {
public:
    virtual ~FacebookServiceApi() = default;

    virtual Task<> init() = 0;
    /// An empty id asks whether anyone is.
    virtual bool isLoggedIn(const std::string& userId) const = 0;
    virtual void login(Action<FacebookLoginOutcome> onOutcome, Action<Ref<FBAuthInfo>> onCredentialsUpdated) = 0;
    virtual void logout(Action<> onLoggedOut) = 0;
    virtual Ref<FBAuthInfo> getLoggedInUser() = 0;

    virtual Task<std::string> getImageUrl(const std::string& userId) = 0;
    virtual Task<Ref<FacebookSocialUser>> getSocialUser(const std::string& userId) = 0;
    virtual Task<FacebookSocialUsers> getUserFriends() = 0;

    /// Both open a dialog, and resolve with the ids that were invited.
    virtual Task<std::vector<std::string>> inviteFriends() = 0;
    virtual Task<std::vector<std::string>> inviteFriends(const FacebookSocialUsers& users) = 0;

    virtual void logAppEvent(const std::string& name, float valueToSum, const Json& parameters) = 0;
    virtual void appEventAchievedLevel(int level) = 0;
    virtual void appEventActivatedApp() = 0;
    virtual void appEventCompletedTutorial(const std::string& tutorialName) = 0;
    virtual void appEventUnlockedAchievement(const std::string& achievement) = 0;
    virtual void appEventSpentCredits(float credits, const std::string& description) = 0;
};

} // namespace tidelark
