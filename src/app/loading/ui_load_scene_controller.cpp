/*
 * Drives the loading screen and, behind it, the rest of the start. ShowAsync sets loadUIScenes
 * going, which waits for the login and then runs the steps in a fixed order: fishing scene, bars,
 * lake, pop-ups, first fishing screen. Meanwhile onUpdate moves the bar from the progress that
 * other managers report. The steps run through guarded or fetch managers through present, and both
 * throw Cancelled to end the whole chain once the screen or a manager has gone.
 */
#include "app/loading/ui_load_scene_controller.h"

#include "app/loading/background_loading_controller.h"
#include "app/loading/random_loading_messages_controller.h"
#include "app/login/login_manager.h"
#include "app/navigation/ui_deep_linking_utils.h"
#include "app/startup/game_startup_manager.h"
#include "core/startup/service_locator.h"
#include "core/startup/startup_initializer_manager.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/ui/controls/slider.h"
#include "gameplay/data/game_asset_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "platform/log.h"
#include "screens/common/navigation.h"
#include "screens/menu/header/ui_header_nav_controller.h"
#include "screens/navbar/ui_navbar_controller.h"
#include "services/player/fishing/inventory.h"
#include "services/player/h2h/h2h_records.h"
#include "services/player/h2h/h2h_service_api.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "ui_framework/recovery/reload_manager.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/screens/screen_hooks.h"
#include "ui_framework/screens/ui_scene_manager.h"

namespace tidelark {

DESCRIBE(UILoadSceneController, UISimpleSceneController) {
    FIELDS(_loadingBarSlider, loadingText, backgroundLoadingController, _statePreMainMenu, onShowLoginState);
}

namespace {

// Joins three stages into one figure from 0 to 100. Initializers at 50 percent give 5, a
// half-finished download gives 50, and a loadingPercent of 50 after it gives 95. With nothing to
// download the middle stage is skipped, which also avoids a division by zero. A loadingPercent
// above 100 gives 0.
float percentLoaded(int initializersPercent, const GameAssetManager& assets) {
    constexpr float afterStartup = UILoadSceneController::STARTUP_INITIALIZER_PERCENT;
    constexpr float afterDownload = UILoadSceneController::POST_DLC_PERCENT;
    if (initializersPercent < 100) return afterStartup * float(initializersPercent) / 100;
    if (const auto total = assets.totalBytesToDownload(); assets.downloadingAssets && total > 0)
        return std::lerp(afterStartup, afterDownload, float(assets.bytesDownloaded()) / float(total));
    return assets.loadingPercent <= 100 ? std::lerp(afterDownload, 100.0f, assets.loadingPercent / 100) : 0;
}

/// A manager that has gone means that the game is being torn down.
template <class T>
Handle<T> present(Handle<T> manager) {
    // ShowAsync's handler only logs Cancelled, so a missing manager ends the loading quietly.
    if (!manager) throw Cancelled();
    return manager;
}

bool hasActiveMatch(const User& user) {
    return user.h2hUserData && user.h2hUserData->activeMatch;
}

} // namespace

Task<> UILoadSceneController::SetupAsync(Ref<ISetupData> setupData) {
    co_await UISimpleSceneController::SetupAsync(setupData);
    // The bar and the tips wait for the pictures, which can take up to the time limit in load.
    co_await backgroundLoadingController->load();
    if (!alive()) co_return;
    _loadingBarSlider->setValue(0);
    loadingText->initialize();
}

Task<> UILoadSceneController::ShowAsync() {
    co_await UISimpleSceneController::ShowAsync();
    if (!alive()) co_return;
    // Not awaited, because the chain dismisses this very screen near its end; ShowAsync would
    // otherwise last until then.
    loadUIScenes()
        .catch_(noOwner,
                [](const Error& error) {
                    if (error.is<Cancelled>()) return logInfo("Abort loading UIScenes");
                    logError("UIScenes failed to load {}", error.message());
                    error.rethrow();
                })
        .done();
}

Task<> UILoadSceneController::HideAsync() {
    co_await UISimpleSceneController::HideAsync();
    // Deep links are let through only once the loading screen is hidden, so none is announced as
    // ready while the start is still under way.
    if (const auto deepLinks = UIDeepLinkingUtils::instance()) deepLinks->setReadyForDeepLinks();
}

void UILoadSceneController::onUpdate() {
    const auto initializers = StartupInitializerManager::instance();
    const auto assets = GameAssetManager::instance();
    if (!initializers || !assets) return;
    currentPercent = percentLoaded(initializers->percentProgress, *assets);
    // The slider takes a fraction: 50 percent becomes 0.5.
    if (_loadingBarSlider) _loadingBarSlider->setValue(currentPercent / 100);
}

void UILoadSceneController::onDestroy() {
    // The token of this source went to LoadLocation, so a lake that is still loading learns that
    // the screen is gone.
    _destruction.cancel();
    coverTheWorld(false);
    UISimpleSceneController::onDestroy();
}

// The screen is opaque: what lies under it, the fishing scene's camera and the bars set up behind it, would cost the
// start a drawing of every frame that nobody sees. Covering again takes in the screens loaded since. It opens up for
// its own fade.
void UILoadSceneController::coverTheWorld(bool covered) {
    const auto host = IFullScreenHost::current;
    if (!host) return;
    if (covered) {
        // The flag makes uncovering a one-time act: openFishingScreen uncovers first, and the call
        // from onDestroy then finds false and leaves the host alone.
        _coversTheWorld = true;
        host->registerFullScreenUI(this);
    } else if (std::exchange(_coversTheWorld, false)) {
        host->unRegisterFullScreenUI(this);
    }
}

void UILoadSceneController::throwIfAborted() const {
    const auto reload = ReloadManager::instance();
    if (!alive() || (reload && reload->willReloadNextFrame())) throw Cancelled();
}

// The check after the step matters as much as the one before, since the screen may go during the
// wait and the callers carry on with its members. A present() inside the argument is evaluated
// earlier than both checks.
Task<> UILoadSceneController::guarded(Task<> step) {
    throwIfAborted();
    co_await std::move(step);
    throwIfAborted();
}

Task<> UILoadSceneController::loadUIScenes() {
    co_await guarded(waitUntil(this, UISceneManager::instanceValid));
    co_await SceneUtils::LoadSceneAsyncAndShow("ui_poorConnection");
    co_await guarded(LoginManager::waitForUserLoginComplete());
    // Brings back what the login screen had hidden.
    _onShow();

    const auto user = present(safeGetService<UserServiceApi>())->getUser();
    // A copy, so that the download and the lake use the same location even if the selection
    // changes during the waits.
    const std::string locationId = user->inventory->selectedLocationId;
    co_await loadFishingScene(locationId);
    co_await setUpBars();
    // The lake loads behind what waits for the player at the start, rather than after it has been read.
    auto lake = startLoadingLake(*user, locationId);
    co_await showPopUps(user);
    co_await openFishingScreen(user, locationId, std::move(lake));
    // Comes after the last step that needs this screen, and is not awaited.
    DestructAsync().done();
    LoginManager::sendLoadTimeAnalytic();
}

Task<> UILoadSceneController::loadFishingScene(std::string locationId) {
    co_await guarded(present(GameAssetManager::instance())->downloadInitialBootAssets(locationId));
    co_await guarded(SceneUtils::LoadSceneAsync("fishing_gameplay"));
    coverTheWorld(true);
    // LoadLocation is called on this manager later, so the chain goes on only when both the
    // manager and its gameplay info exist.
    co_await guarded(waitUntil(this, [] {
        const auto fishing = FishingGameManager::instance();
        return fishing && fishing->fishingGameplayInfo;
    }));
}

Task<> UILoadSceneController::setUpBars() {
    // Has to come first: the header and the navbar are looked up right after it, and present would
    // cancel the start if they were not there yet.
    co_await guarded(present(UISceneManager::instance())->PreloadScenes());
    const auto header = present(UIHeaderNavController::getInstance());
    co_await guarded(header->SetupAsync());
    header->ShowAsync().done();
    co_await guarded(present(UINavbarController::Instance())->SetupAsync());
    present(GameStartupManager::instance())->OnUIScenesLoaded();
    coverTheWorld(true);
    _statePreMainMenu();
}

std::optional<Task<>> UILoadSceneController::startLoadingLake(const User& user, const std::string& locationId) {
    // Either sign of a duel is enough. The empty result makes openFishingScreen decide again
    // later, when the pop-ups are done.
    if (getService<H2HServiceApi>()->getCurrentMatchSession() || hasActiveMatch(user)) return {};
    return present(FishingGameManager::instance())->LoadLocation(locationId, _destruction.token(), true);
}

// One at a time, so that the consent form waits for the privacy screen and the queued modals wait
// for both.
Task<> UILoadSceneController::showPopUps(Ref<User> user) {
    co_await guarded(LoginManager::showPrivacyModalIfNeeded(user));
    co_await guarded(LoginManager::showConsentFormIfRequired());
    co_await guarded(navigation().processModals(true));
}

Task<> UILoadSceneController::openFishingScreen(Ref<User> user, std::string locationId, std::optional<Task<>> lake) {
    const bool hasMatchSession = bool(getService<H2HServiceApi>()->getCurrentMatchSession());
    // Kept from here to the end, so the duel's screen and the default one are never both opened.
    // If a match ended during the pop-ups, this is false and lake is empty: the branch below loads
    // the lake, and the default screen follows.
    const bool inDuel = hasMatchSession || hasActiveMatch(*user);
    if (inDuel) co_await guarded(SceneUtils::LoadSceneAsyncAndShow("ui_h2h_fishing"));
    if (lake) co_await guarded(std::move(*lake));
    // The duel may have ended meanwhile.
    else if (!hasMatchSession && !hasActiveMatch(*user))
        co_await guarded(present(FishingGameManager::instance())->LoadLocation(locationId, _destruction.token(), true));
    coverTheWorld(false);
    co_await guarded(DismissAsync());
    if (!inDuel) co_await guarded(SceneUtils::LoadSceneAsyncAndShow("ui_fishing_default"));
}

} // namespace tidelark
