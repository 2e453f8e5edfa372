// Facebook without its SDK: logs in with the token that the game server issued at an earlier Facebook login. It knows
// no profiles or friends, invites nobody and reports no app events.
#pragma once

#include "social/facebook/facebook_service_api.h"

namespace tidelark {

class BackupFacebookService final : public Object, public FacebookServiceApi {
public:
    explicit BackupFacebookService(Ref<IFacebookServiceSetupData> setupData) : setupData(std::move(setupData)) {}

    Task<> init() override { return Promise<>::resolved(); }
    bool isLoggedIn(const std::string& userId) const override;
    void login(Action<FacebookLoginOutcome> onOutcome, Action<Ref<FBAuthInfo>> onCredentialsUpdated) override;
    void logout(Action<> onLoggedOut) override;
    Ref<FBAuthInfo> getLoggedInUser() override { return authInfo; }

    Task<std::string> getImageUrl(const std::string&) override { return Promise<std::string>::resolved({}); }
    Task<Ref<FacebookSocialUser>> getSocialUser(const std::string& userId) override;
    Task<FacebookSocialUsers> getUserFriends() override { return Promise<FacebookSocialUsers>::resolved({}); }
    Task<FacebookSocialUsers> getMyInvitableFriends() { return getUserFriends(); }

    Task<std::vector<std::string>> inviteFriends() override { return Promise<std::vector<std::string>>::resolved({}); }
    Task<std::vector<std::string>> inviteFriends(const FacebookSocialUsers&) override { return inviteFriends(); }

    void logAppEvent(const std::string&, float, const Json&) override {}
    void appEventAchievedLevel(int) override {}
    void appEventActivatedApp() override {}
    void appEventCompletedTutorial(const std::string&) override {}
    void appEventUnlockedAchievement(const std::string&) override {}
    void appEventSpentCredits(float, const std::string&) override {}

private:
    Ref<IFacebookServiceSetupData> setupData;
    /// Empty while logged out.
    Ref<FBAuthInfo> authInfo;
};

} // namespace tidelark
