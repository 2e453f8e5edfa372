// Facebook through its SDK on the device. The SDK keeps the login, also across a soft restart.
#pragma once

#include "core/startup/service_locator.h"
#include "platform/phone/app_tracking.h"
#include "platform/phone/facebook_sdk.h"
#include "social/facebook/common_facebook_service.h"

namespace tidelark {

class DeviceFacebookService final : public CommonFacebookService, public ServiceLocator::IDestroy {
public:
    enum class FinishLoginType { MinLogIn, FullLogin, Cancelled };

    explicit DeviceFacebookService(Ref<IFacebookServiceSetupData> setupData);
    void destroy() override;

    bool isLoggedIn(const std::string& userId) const override;
    /// A refreshed token reaches the game server with the next login, so `onCredentialsUpdated` is never called.
    void login(Action<FacebookLoginOutcome> onOutcome, Action<Ref<FBAuthInfo>> onCredentialsUpdated) override;
    void logout(Action<> onLoggedOut) override;
    Ref<FBAuthInfo> getLoggedInUser() override;

    Task<FacebookSocialUsers> getMyInvitableFriends();
    Task<std::vector<std::string>> inviteFriends() override;
    Task<std::vector<std::string>> inviteFriends(const FacebookSocialUsers& users) override;

    void logAppEvent(const std::string& name, float valueToSum, const Json& parameters) override;
    void appEventAchievedLevel(int level) override;
    void appEventActivatedApp() override;
    void appEventCompletedTutorial(const std::string& tutorialName) override;
    void appEventUnlockedAchievement(const std::string& achievement) override;
    void appEventSpentCredits(float credits, const std::string& description) override;

private:
    static constexpr const char* UNKNOWN_NAME = "JOHN DOE";

    void completeSdkStartUp();
    void OnAuthorizationRequestDone(AppTrackingStatus status);

    Task<FacebookLoginOutcome> attemptLogin();
    /// Whether the SDK's present login still works.
    Task<bool> checkApiAccess();
    Task<FinishLoginType> showLoginDialog();
    Task<FacebookLoginOutcome> finishLogin(FinishLoginType type);
    void copyAccessToken(const FacebookSdk::AccessToken& token);
    void copyCurrentAccessToken();
    Task<> copyCurrentAccessTokenAsyn();

    Task<Ref<FacebookSocialUser>> loadSocialUser(std::string userId) override;
    Task<std::string> loadImageUrl(std::string userId) override;
    Task<FacebookSocialUsers> loadUserFriends() override;
    Task<std::vector<std::string>> invite(FacebookSdk::AppRequest request);

    /// Kept until the SDK has started and can be told.
    std::optional<AppTrackingStatus> appTrackingTransparencyUsersResponse;
};

} // namespace tidelark
