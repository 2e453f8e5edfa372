// Logs the player in: first with a network (guest, Facebook or Apple), then on the game server. Its start-up
// initializer ends only when that is done, so an initializer that needs a player depends on this manager.
#pragma once

#include "core/startup/scene_object_singleton.h"

namespace tidelark {

struct AutoLoginResponse;
struct GlobalGameData;
struct User;

class LoginManager : public SceneObjectSingleton<LoginManager> {
public:
    static constexpr const char* loginLockKey = "LOGIN_LOCK";

    bool isLoginComplete = false;
    /// Also from before there is a manager.
    static Task<> waitForUserLoginComplete();

    // The buttons of the login screen.
    void loginAsGuest();
    void loginWithFacebook();
    void loginWithAppleSignin();
    /// A lock that is already held takes the new flag.
    static void addLoginLock(bool showLockVisual);

    // Steps of the loading screen.
    static Task<> showPrivacyModalIfNeeded(Ref<User> user);
    static Task<> showConsentFormIfRequired();

    // These are in login_analytics.cpp.
    static void sendAnalyticsLoginInfo();
    static void sendLoadTimeAnalytic();
    /// Whether the system ended the previous run for not responding.
    static bool lastANR();
    static void sendANRAnalyticEvent();

    void onCreate() override;
    void onApplicationPause(bool paused) override;

private:
    struct Network;

    Task<> startupInitializer();
    Task<> beginLogin();
    static Task<> waitForNetwork();
    Task<> autoLogin();
    void handleAutoLogin(const AutoLoginResponse& response);
    static Task<> gotoLoginScreen();
    Task<> loginWith(Network network);
    static void handleNetworkLoginFailure(const Network& network, const Error& error);
    void handleNetworkLogin(const Network& network);
    Task<> loginToGameServer();
    static void handleGameLoginFailure(const Error& error);

    bool showLoginLockVisual = false;
    Ref<GlobalGameData> globalGameData;
};

} // namespace tidelark
