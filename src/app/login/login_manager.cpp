/*
 * Takes the player from the start of the game to a finished login. The startup initializer runs
 * beginLogin, which waits for the network, prepares the auth service and tries an automatic login;
 * if that gives no usable network, the login screen opens and its buttons lead to loginWith. Both
 * ways meet in handleNetworkLogin and loginToGameServer, which sets isLoginComplete. The
 * initializer and the loading screen wait for that flag. An input lock covers the login, and the
 * load timing is paused while the player has to act.
 */
#include "app/login/login_manager.h"

#include "analytics/analytics_service_api.h"
#include "analytics/consent/personalized_ads_consent_manager.h"
#include "app/login/session_duration_count.h"
#include "connection/accounts/auth_service_api.h"
#include "connection/debug/debug_service.h"
#include "core/events/event_hub.h"
#include "core/localization/translate.h"
#include "core/sound/sound_manager.h"
#include "core/startup/service_locator.h"
#include "core/startup/startup_initializer_manager.h"
#include "core/startup/startup_manager.h"
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "platform/log.h"
#include "platform/phone/device.h"
#include "screens/rewards/prompts/ui_privacy_and_terms_controller.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/records/targeted_ads_consent_state.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/progression/store/store_service_api.h"
#include "social/links/deep_linking_service.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/recovery/fatal_message_manager.h"
#include "ui_framework/recovery/reload_manager.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/timing/timing_manager.h"

namespace tidelark {

class GameSceneManager;

DESCRIBE(LoginManager, Component) {}

// What differs between the ways to log in, so that one loginWith serves them all. The failureText
// is a translation key, and Apple uses the guest's.
struct LoginManager::Network {
    SNID id;
    const char* name;
    const char* clickEvent;
    const char* failureText;

    static const Network guest, facebook, apple;
};

const LoginManager::Network LoginManager::Network::guest{SNID::ANONYMOUS_DEVICE, "guest", "CLICK_GUEST",
                                                         "auth.login.guest-failed"};
const LoginManager::Network LoginManager::Network::facebook{SNID::FACEBOOK, "facebook", "CLICK_FB",
                                                            "auth.login.fb-failed"};
const LoginManager::Network LoginManager::Network::apple{SNID::APPLE, "apple", "CLICK_APPLE",
                                                         "auth.login.guest-failed"};

static void leaveErrorBreadcrumb(const std::string& text) {
    CrashManager::leaveBreadcrumb(text, true);
}

/// A provider may also throw at once, as the guest's does when the device's id cannot be stored.
static Task<> signIn(SNID network) {
    // Within a coroutine such a throw becomes the failure of the Task, where loginWith picks it up
    // with outcomeOf.
    co_await getService<AuthServiceApi>()->login(network, {});
}

void LoginManager::onCreate() {
    SceneObjectSingleton::onCreate();
    StartupInitializerManager::instance()->addInitializer<GameSceneManager>(this, &LoginManager::startupInitializer);
}

void LoginManager::onApplicationPause(bool paused) {
    // Load times are measured only up to a login here; later pauses of the game must not touch the
    // timing.
    if (isLoginComplete) return;
    logInfo("LoginManager.OnApplicationPause: load-times pauseStatus = {}", paused);
    paused ? TimingManager::pause() : TimingManager::resume();
}

Task<> LoginManager::waitForUserLoginComplete() {
    // Validity is checked anew at each look, so this may be awaited before the manager exists.
    return waitUntil([] { return instanceValid() && instance()->isLoginComplete; });
}

void LoginManager::addLoginLock(bool showLockVisual) {
    const auto locks = InputLockManager::instance();
    // Removed first, so that a repeated call replaces the lock instead of adding a second one.
    // loginWith and loginToGameServer both lock during the same login.
    locks->removeLock(loginLockKey);
    locks->addLock(loginLockKey, showLockVisual ? BusyIndicator::Allowed : BusyIndicator::Never);
}

Task<> LoginManager::startupInitializer() {
    // Subscribed before the login begins, because loginToGameServer waits for the data that this
    // handler stores and would miss an event sent earlier.
    eventHub().subscribe<GlobalGameDataEvent>(
        this, [this](const GlobalGameDataEvent& event) { globalGameData = event.globalGameData; });
    StartupManager::instance()->onLoadingComplete.connect(this, [] { TimingManager::split("onLoadingComplete"); });
    beginLogin()
        .catch_(this,
                [](const Error& error) {
                    // A failed request ends here without further action; other errors travel on.
                    if (!error.is<RequestException>()) error.rethrow();
                })
        .done();
    // Waits for the flag and not for beginLogin, which is already over once the login screen has
    // been asked for, long before the player has chosen.
    co_await waitUntil(this, [this] { return isLoginComplete; });
    node()->addComponent<SessionDurationCount>();
}

Task<> LoginManager::beginLogin() {
    co_await waitForNetwork();
    if (const Error error = co_await outcomeOf(getService<AuthServiceApi>()->init())) {
        leaveErrorBreadcrumb("LoginManager: failed to init authService: " + error.message());
        if (const auto fatal = FatalMessageManager::instance()) fatal->showDefaultFatalPopup();
        // The flag stays false on this path, so the startup goes no further behind the fatal
        // message.
        co_return;
    }
    co_await autoLogin();
}

Task<> LoginManager::waitForNetwork() {
    // Comes back with the same dialog after each OK until the network is reachable. The time spent
    // reading it is kept out of the load times.
    while (!phone<Device>().isNetworkReachable()) {
        TimingManager::pause();
        GenericModalData dialog{.title = translate("common.alert"),
                                .message = translate("system.network-connection-required"),
                                .showCloseButton = false};
        dialog.addButton("ok", translate("common.ok"));
        co_await GenericPopup::show(dialog);
        TimingManager::resume();
    }
}

Task<> LoginManager::autoLogin() {
    // The attempt can fail in two ways, by throwing at once, which leaves this empty, or later
    // through the promise. Both leave a breadcrumb and end at the login screen.
    std::optional<Promise<AutoLoginResponse>> attempt;
    try {
        attempt = getService<AuthServiceApi>()->tryAutoLogin();
    } catch (const std::exception& exception) {
        leaveErrorBreadcrumb(fmt::format("LoginManager: Exception trying to auto-login: {}", exception.what()));
        CrashManager::logNonFatalHandledException(Error::current());
    }
    if (attempt) {
        const Error error = co_await outcomeOf(*attempt);
        if (!error) co_return handleAutoLogin(attempt->result());
        leaveErrorBreadcrumb("LoginManager: Could not auto-login user: " + error.message());
    }
    gotoLoginScreen().done();
}

// Only two answers avoid the login screen: a player who never logged in becomes a guest without
// being asked, and a known network goes straight to the game server, as the provider's login is
// already done.
void LoginManager::handleAutoLogin(const AutoLoginResponse& response) {
    using enum AutoLoginResponse::Code;
    if (response.code == NEVER_LOGGED_IN) {
        CrashManager::leaveBreadcrumb("LoginManager: User never logged in so trying to auto login as guest");
        return loginAsGuest();
    }

    if (response.code == LOGGED_OUT) {
        CrashManager::leaveBreadcrumb("LoginManager: User logged out so sending to LoginScreen");
    } else if (response.snid) {
        for (const auto* network : {&Network::guest, &Network::facebook, &Network::apple})
            if (network->id == response.snid) return handleNetworkLogin(*network);
        leaveErrorBreadcrumb(
            fmt::format("LoginManager: auto login successful but unsupported login SNID {}", int(*response.snid)));
    } else {
        leaveErrorBreadcrumb("LoginManager: Internal error SNID  Code LOGGED_IN");
    }
    gotoLoginScreen().done();
}

Task<> LoginManager::gotoLoginScreen() {
    CrashManager::leaveBreadcrumb(
        fmt::format("LoginManager: gotoLoginScreen {}", SoundManager::instanceInvalid() ? "True" : "False"));
    // The player's choice may take any time, so the timing rests until loginWith resumes it.
    TimingManager::pause();
    // A login screen left from an earlier attempt is dismissed first, so that a fresh one opens.
    co_await SceneUtils::DismissAsyncIfSceneLoaded("ui_modal_login");
    co_await SceneUtils::LoadSceneAsyncAndShow("ui_modal_login");
}

void LoginManager::loginAsGuest() {
    loginWith(Network::guest).done();
}

void LoginManager::loginWithFacebook() {
    loginWith(Network::facebook).done();
}

void LoginManager::loginWithAppleSignin() {
    loginWith(Network::apple).done();
}

// Takes the Network by value, so the coroutine keeps its own copy across the wait.
Task<> LoginManager::loginWith(Network network) {
    TimingManager::resume();
    postAnalytics(network.clickEvent);
    // Remembered for loginToGameServer, which sets the lock anew and would otherwise not know that
    // the busy sign should stay.
    showLoginLockVisual = true;
    addLoginLock(true);

    const Error error = co_await outcomeOf(signIn(network.id));
    // The manager may have gone while the provider's login was open; both handlers below use its
    // members.
    if (!alive()) co_return;
    if (error) handleNetworkLoginFailure(network, error);
    else handleNetworkLogin(network);
}

void LoginManager::handleNetworkLoginFailure(const Network& network, const Error& error) {
    // Has to go before anything else, since each way out of here puts something in front of the
    // player that needs input.
    InputLockManager::instance()->removeLock(loginLockKey);
    if (FatalMessageManager::isDiskFull(error)) return FatalMessageManager::showFatalOutOfSpaceMessage(error);
    // A guest login has nothing the player could cancel, so the same exception counts there as a
    // real failure and gets the message and the reload.
    const bool cancelledByPlayer = network.id != SNID::ANONYMOUS_DEVICE && error.is<NonFatalException>();
    if (cancelledByPlayer) return gotoLoginScreen().done();

    if (network.id != SNID::FACEBOOK)
        leaveErrorBreadcrumb(fmt::format("LoginManager {}LoginFailed {}", network.name, error.message()));
    // The reload waits until the player has closed the message. A dialog without a result passes
    // on an empty string.
    GenericPopup::show(translate("common.we-sorry"), translate(network.failureText))
        .then(noOwner, [](const DialogResult& result) { ReloadManager::reloadNextFrame(result.value_or("")); })
        .done();
}

void LoginManager::handleNetworkLogin(const Network& network) {
    CrashManager::leaveBreadcrumb(
        fmt::format("LoginManager - {} LoginSucceeded, attempting to log into game server", network.name));
    // From here on the provider's part is done, and a failure of any later step goes to
    // handleGameLoginFailure.
    loginToGameServer().catch_(this, handleGameLoginFailure).done();
}

// The order is fixed: game data, user, then the store items, each awaited before the next. The
// flag is set only when all are there, so whoever waits for it can use them at once.
Task<> LoginManager::loginToGameServer() {
    addLoginLock(showLoginLockVisual);
    TimingManager::split("LoginManager - start");
    co_await getService<GameDataServiceApi>()->getGlobalGameData(false);
    TimingManager::split("LoginManager - after getGlobalGameData");

    const auto referrerCode = getService<DeepLinkingServiceApi>()->getReferrerCode();
    co_await getService<UserServiceApi>()->loginUser(referrerCode);
    TimingManager::split("LoginManager - after loginUser to gameserver");
    getService<DebugServiceApi>()
        ->serverLog(fmt::format("DeepLinkManager: saved referrerUserId = '{}' Application.absoluteURL = '{}'",
                                referrerCode, DeepLinkingService::getNativeLinkUrl()))
        .done();

    // Whoever hears of the login may count on having heard of the game data.
    co_await waitUntil(this, [this] { return bool(globalGameData); });
    getService<UserServiceApi>()->finalizeLogin();
    TimingManager::split("LoginManager - after logging in user and fetching gameData");

    // The login counts as complete only when the store has at least one item; with an empty store
    // the wait goes on and the input stays locked.
    co_await waitUntil(this, [] { return !getService<StoreServiceApi>()->getStoreItems().empty(); });
    TimingManager::split("LoginManager - after getting store items");
    // Releases the startup initializer and the loading screen, and ends the part that
    // onApplicationPause plays in the timing.
    isLoginComplete = true;
    sendAnalyticsLoginInfo();
    InputLockManager::instance()->removeLock(loginLockKey);
    TimingManager::split("LoginManager - after WaitUntil; Login Complete;");
}

void LoginManager::handleGameLoginFailure(const Error& error) {
    // Without a lock manager the game is being torn down, and there is nobody left to tell.
    if (InputLockManager::instanceInvalid()) return;
    InputLockManager::instance()->removeLock(loginLockKey);
    // Whoever is already dealing with the failure keeps it: first the fatal message, then the user
    // service. Only when neither is busy does the error go to handleException, so the player isn't
    // told twice.
    if (FatalMessageManager::instance()->busy)
        return logError("Error logging in - deferring to FatalMessageManager for handling: ex: {}", error.message());
    if (getService<UserServiceApi>()->isHandlingLoginFailure())
        return logError("LoginManager - Failure to log in - user service handling error ex: {}", error.message());
    logError("LoginManager - about to fire FatalMessageManager.instance.handleException ex: {}", error.message());
    FatalMessageManager::instance()->handleException(error);
}

Task<> LoginManager::showPrivacyModalIfNeeded(Ref<User> user) {
    const auto& consent = user->targetedAdsConsentState;
    // Nothing is shown without a consent state or when its code is None.
    if (!consent || consent->targetedAdsConsentCode == TargetedAdsConsentCode::None) co_return;
    TimingManager::pause();
    const auto setup = makeRef<UIPrivacyAndTermsController::PrivacyAndTermsUIData>(TargetedAdsConsentCode::Basic);
    const auto screen =
        co_await SceneUtils::LoadSceneAsyncAndShow<UIPrivacyAndTermsController>("ui_modal_privacyAndTerms", setup);
    // Waits until the player has closed the screen, if it could be loaded, so that the next pop-up
    // doesn't open over it.
    if (screen) co_await screen->dismissTask();
    TimingManager::resume();
}

Task<> LoginManager::showConsentFormIfRequired() {
    return PersonalizedAdsConsentManager::instance()->showConsentFormIfRequired();
}

} // namespace tidelark
