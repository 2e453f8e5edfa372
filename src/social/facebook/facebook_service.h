// The registered Facebook service. It forwards every call to the implementation that the login configuration picks,
// and throws until that has been announced.
#pragma once

#include "core/startup/service_locator.h"
#include "social/facebook/facebook_service_api.h"

namespace tidelark {

// A forward declaration is enough here, since the event is only taken by reference; the source
// file includes the full type.
struct AuthServiceConfiguredEvent;

// Callers can hold this object before an implementation exists and keep the same reference
// afterwards. The forwarding methods are plain functions, not coroutines, so when nothing is
// configured even those returning a Task throw straight from the call instead of giving back a
// failed task.
class FacebookService final : public Object, public FacebookServiceApi, public ServiceLocator::IDestroy {
public:
    explicit FacebookService(Ref<IFacebookServiceSetupData> setupData);
    void destroy() override;

    Task<> init() override { return configured().init(); }
    // Asking too early throws as well; it does not answer false.
    bool isLoggedIn(const std::string& userId) const override { return configured().isLoggedIn(userId); }
    void login(Action<FacebookLoginOutcome> onOutcome, Action<Ref<FBAuthInfo>> onCredentialsUpdated) override {
        configured().login(std::move(onOutcome), std::move(onCredentialsUpdated));
    }
    void logout(Action<> onLoggedOut) override { configured().logout(std::move(onLoggedOut)); }
    Ref<FBAuthInfo> getLoggedInUser() override { return configured().getLoggedInUser(); }

    Task<std::string> getImageUrl(const std::string& userId) override { return configured().getImageUrl(userId); }
    Task<Ref<FacebookSocialUser>> getSocialUser(const std::string& userId) override {
        return configured().getSocialUser(userId);
    }
    Task<FacebookSocialUsers> getUserFriends() override { return configured().getUserFriends(); }

    Task<std::vector<std::string>> inviteFriends() override { return configured().inviteFriends(); }
    Task<std::vector<std::string>> inviteFriends(const FacebookSocialUsers& users) override {
        return configured().inviteFriends(users);
    }

    void logAppEvent(const std::string& name, float valueToSum, const Json& parameters) override {
        configured().logAppEvent(name, valueToSum, parameters);
    }
    void appEventAchievedLevel(int level) override { configured().appEventAchievedLevel(level); }
    void appEventActivatedApp() override { configured().appEventActivatedApp(); }
    void appEventCompletedTutorial(const std::string& tutorialName) override {
        configured().appEventCompletedTutorial(tutorialName);
    }
    void appEventUnlockedAchievement(const std::string& achievement) override {
        configured().appEventUnlockedAchievement(achievement);
    }
    void appEventSpentCredits(float credits, const std::string& description) override {
        configured().appEventSpentCredits(credits, description);
    }

private:
    // Runs on the configuration event and sets impl. A null configuration selects the device
    // implementation, just as a disabled secondary login does.
    void configure(const AuthServiceConfiguredEvent& event);
    // Const, yet it returns a mutable reference, because the constness of this wrapper does not
    // reach the object behind impl. That lets the const isLoggedIn share it with the other calls.
    FacebookServiceApi& configured() const;

    // Kept because the implementation that needs it is built later than this object.
    Ref<IFacebookServiceSetupData> setupData;
    // Null until the first configuration event, then never replaced.
    Ref<FacebookServiceApi> impl;
};

} // namespace tidelark
