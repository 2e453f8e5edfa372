/*
 * Holds the state a fishing session shares and raises a signal or event when it changes, so that
 * its parts need not know each other. Here it handles the fish state, the current game mode, the
 * lure choice with its cooldown, and the full-screen screens that switch the 3D camera off. Values
 * are stored before they are announced, so listeners can read them back from the manager.
 */
#include "gameplay/fishing_game_manager.h"

#include "core/diagnostics/crash_manager.h"
#include "core/events/event_hub.h"
#include "gameplay/drivers/duel_game_mode_base_driver.h"
#include "gameplay/game_screens.h"
#include "services/player/gamedata/fish.h"
#include "services/player/user_events.h"
#include "ui_framework/cameras/camera_manager.h"
#include "ui_framework/screens/ui_scene_manager.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"
#include "ui_toolkit/tween/visibility_manager.h"

namespace tidelark {
namespace {

constexpr float highlightCooldownSeconds = 0.5f;

void announceGameMode(const Handle<GameModeBaseDriver>& driver, FishingGameManager::GameModeChangeType changeType) {
    // Without a live event bus the change goes unannounced.
    if (EventBusRef::instanceInvalid()) return;
    eventBus().Publish(FishingGameManager::GameModeChangeEvent{.gameModeBaseDriver = driver, .changeType = changeType});
}

} // namespace

void FishingGameManager::onCreate() {
    SceneObjectSingleton::onCreate();
    IFullScreenHost::current = this;
    headerOptionsUpdatedChannel = eventHub().registerPublisher<HeaderNavOptionsUpdatedEvent>(this);
    eventHub().subscribe<UserLoginEvent>(this, [this](const UserLoginEvent& event) { user = event.user; });
    UISimpleSceneController::OnProcessSceneBack.connect(this, &FishingGameManager::handleSceneDismissed);
    // Forgetting the shown lure lets the same one be announced again on the next visit under
    // water.
    OnLeaveUnderWater.connect(this, [this] { highlightedFish = {}; });
}

void FishingGameManager::SetFishState(FishBehaviour::FishState state) {
    fishState = state;
    OnFishStateChange(state);
}

void FishingGameManager::RaiseHeaderOptionsUpdated(const HeaderOptions& options) {
    headerOptionsUpdatedChannel.publishEvent({.options = options}).done();
}

// Static, and empty both without a manager and without a running mode, so callers need no check of
// their own for the instance.
Handle<GameModeBaseDriver> FishingGameManager::getCurrentGameMode() {
    return instanceValid() ? instance()->currentGameModeDriver : nullptr;
}

std::string FishingGameManager::getCurrentGameModeName() {
    const auto driver = getCurrentGameMode();
    return driver ? driver->ToString() : "<null>";
}

void FishingGameManager::setCurrentGameMode(const Handle<GameModeBaseDriver>& driver) {
    if (instanceInvalid()) return;
    // A mode that is still set is only noted here and then replaced; its Quit is not called.
    // endCurrentGameMode is the way to finish it first.
    if (getCurrentGameMode()) {
        CrashManager::leaveBreadcrumb(
            fmt::format("GameModeManager: Setting game mode before previous game mode was ended. [{}] --> [{}]",
                        getCurrentGameModeName(), driver ? driver->ToString() : "<null>"));
    }
    instance()->currentGameModeDriver = driver;
}

Task<> FishingGameManager::endCurrentGameMode() {
    if (currentGameModeDriver) co_await currentGameModeDriver->Quit();
    // Cleared only after Quit has finished, so the driver stays current while it shuts down. A
    // driver set during that wait would be cleared here as well.
    currentGameModeDriver = {};
}

void FishingGameManager::onEnterGameMode(const Handle<GameModeBaseDriver>& driver) const {
    announceGameMode(driver, GameModeChangeType::GameModeStarted);
}

void FishingGameManager::onExitGameMode(const Handle<GameModeBaseDriver>& driver) const {
    announceGameMode(driver, GameModeChangeType::GameModeStopped);
}

Handle<DuelGameModeBaseDriver> FishingGameManager::dualGameModeDriver() const {
    return as<DuelGameModeBaseDriver>(currentGameModeDriver);
}

void FishingGameManager::SetCurrentFish(Ref<Fish> lure) {
    _currentFishLure = lure;
    OnLureSelected(lure);
}

void FishingGameManager::SetHighlightedFish(const Ref<Fish>& lure) {
    // The lure must not be empty, as its id is read here.
    if (highlightedFish && highlightedFish->id == lure->id) {
        // Back on the lure that is shown: whatever was waiting is no longer the latest choice.
        targetFishHighlight = {};
        return;
    }
    targetFishHighlight = lure;
    // The timer will pick up the lure just stored. If A is chosen at 0 seconds, B at 0.1 and C at
    // 0.3, A is announced at once, C at 0.5 and B not at all.
    if (highlightCooldown) return;

    applyPendingHighlight();
    // Must follow the call above, which clears this flag.
    highlightCooldown = true;
    cooldownResetCall = realDelayedCall(this, highlightCooldownSeconds, &FishingGameManager::applyPendingHighlight);
}

void FishingGameManager::applyPendingHighlight() {
    highlightCooldown = false;
    // Emptied before the signal goes out, so a choice that a listener makes in response is not
    // overwritten. With nothing waiting, only the cooldown ends.
    if (const auto lure = std::exchange(targetFishHighlight, {})) {
        highlightedFish = lure;
        OnLureHilite(lure);
    }
}

void FishingGameManager::clearHighlightFishDelay() {
    // The timer is stopped first, or it would still fire and cut a later cooldown short.
    cooldownResetCall.kill();
    applyPendingHighlight();
}

void FishingGameManager::dropHighlightFishDelay() {
    cooldownResetCall.kill();
    highlightCooldown = false;
    // highlightedFish stays, so choosing the shown lure again is still not announced.
    targetFishHighlight = {};
}

void FishingGameManager::registerFullScreenUI(const Handle<UISimpleSceneController>& screen) {
    // Registering a screen twice keeps one entry, so a single removal is enough.
    if (std::ranges::count(_fullScreenUiScenes, screen) == 0) _fullScreenUiScenes.push_back(screen);
    OnEnableCamera(false);
    // The screens' own base camera takes over, and would draw the sky under the page each frame. The lake's camera
    // gives it the sky back when it returns.
    if (const auto cameras = CameraManager::instance()) cameras->setClearColor(Color::black);
    refreshScreenVisibility();
}

void FishingGameManager::unRegisterFullScreenUI(const Handle<UISimpleSceneController>& screen) {
    // A screen that was not registered changes nothing, so it cannot bring the camera back.
    if (std::erase(_fullScreenUiScenes, screen) == 0) return;
    // One that was destroyed without hiding must not keep the camera off.
    std::erase_if(_fullScreenUiScenes, [](const auto& registered) { return !registered; });
    if (_fullScreenUiScenes.empty()) OnEnableCamera(true);
    refreshScreenVisibility();
}

void FishingGameManager::refreshScreenVisibility() {
    if (UISceneManager::instanceInvalid()) return;

    // Ends up as the highest of the full-screen screens' lowest depths. With lowest depths of 10
    // and 20 it is 20, so a screen whose highest depth is 15 is switched off and one that reaches
    // 20 stays. With no full-screen screen it keeps the smallest int, which no depth is below, so
    // every screen is reset.
    int coveredBelow = std::numeric_limits<int>::min();
    for (const auto& screen : _fullScreenUiScenes)
        if (screen) coveredBelow = std::max(coveredBelow, screen->getLowestStackDepth());

    for (const auto& loaded : UISceneManager::instance()->loadedScenes()) {
        const auto screen = as<UISimpleSceneController>(loaded);
        if (!screen || !screen->visibilityManager()) continue;
        if (screen->getHighestStackDepth() < coveredBelow) screen->visibilityManager()->SwitchOff();
        else screen->visibilityManager()->ResetVisibilityState();
    }
}

void FishingGameManager::handleSceneDismissed(const Handle<UISimpleSceneController>& screen) const {
    if (const auto screens = UISceneManager::instance()) screens->RemoveFromHistory(screen);
    // typeid on a reference to the object gives the screen's actual class; on the handle it would
    // give the handle's type. The screen must therefore exist.
    const UISimpleSceneController& leaving = *screen;
    gameScreens().preloadMainMenuIfNecessary({typeid(leaving)});
    // Started but not awaited, so the dismissal may still be running when this returns.
    screen->DismissAsync().done();
}

} // namespace tidelark
