#include "gameplay/states/ready_state.h"

#include "core/events/event_hub.h"
#include "core/startup/service_locator.h"
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "gameplay/display/display_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/game_screens.h"
#include "gameplay/scene/underwater_transition_done_event.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "services/player/tutorial/ftue_service_api.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {
namespace {

constexpr float finishModalDelay = 0.6f;

Task<Handle<UISimpleSceneController>> openTutorialModal(std::string sceneName) {
    return gameScreens().openTutorialModal(std::move(sceneName));
}

} // namespace

void ReadyState::OnEnterState() {
    GameState::OnEnterState();
    // Until the first catch every rest begins with the welcome, and the screen under it waits for it.
    _welcoming = FTUEManager::instanceValid() && !isCatchFishTutorialComplete();
    FishingGameManager::instance()->OnCastButtonPressed.connect(this, &ReadyState::HandleCastButtonPressed);
    _preparing = prepareScreen();
}

void ReadyState::OnExitState() {
    GameState::OnExitState();
    FishingGameManager::instance()->OnCastButtonPressed.disconnect(this);
    _preparing.stop();
    HideUI().done();
}

Routine ReadyState::prepareScreen() {
    const auto screen = co_await _readyStateUI.load();
    screen->SetState(this);
    co_await DisplayManager::instance()->CheckFrameRate();
    ShowUI().done();
    processFtue().done();
}

Task<> ReadyState::ShowUI() {
    showReadyStateUI().done();
    refreshTutorial().done();
    cleanUp();
    FTUECompletedSubscription = eventBus().Subscribe<FTUECompleteEvent>(this, &ReadyState::refreshTutorial);
    co_return;
}

Task<> ReadyState::HideUI() {
    hideReadyScreen();
    // A menu set up to show when the view has surfaced would count as taken care of at the next entry.
    const bool menuAwaited = std::exchange(_menuAfterTransition, false);
    const auto menu = gameScreens().mainMenu();
    if (menu && (menu->IsShowing || menuAwaited) && !_menuLeaving.isPending()) _menuLeaving = menu->DismissAsync();
    if (_dummyMainMenu) _dummyMainMenu->DismissAsync().done();
    co_return;
}

void ReadyState::hideReadyScreen() {
    cleanUp();
    _readyStateUI.dismiss().done();
}

void ReadyState::cleanUp() {
    if (EventBusRef::instanceValid()) eventBus().Unsubscribe(std::exchange(FTUECompletedSubscription, {}));
}

bool ReadyState::isCatchFishTutorialComplete() const {
    const auto tutorial = FTUEManager::instance();
    return tutorial->isCatchFishTutorialComplete() ||
           (tutorial->isH2hFtue() && tutorial->isCatchFishTutorialH2hComplete());
}

Task<> ReadyState::showReadyStateUI() {
    const auto screen = _readyStateUI.screen();
    co_await screen->SetupAsync();
    if (isValid()) co_await screen->ShowAsync();
}

Task<> ReadyState::refreshTutorial() {
    return isCatchFishTutorialComplete() ? showMainMenu() : showWelcome();
}

Task<> ReadyState::showMainMenu() {
    if (const auto placeholder = std::exchange(_dummyMainMenu, {})) placeholder->Dismiss();
    // A menu still on its way out, as when the rest begins again at once, shows as showing and would be left to go.
    if (_menuLeaving.isPending()) co_await outcomeOf(_menuLeaving);
    if (isInvalid()) co_return;

    const auto menu = co_await takeMainMenu();
    if (isInvalid() || menu->IsShowing || menu->HasSetup()) co_return;
    co_await menu->SetupAsync();
    // A menu left set up would count as taken care of at the next entry, and never show.
    if (isInvalid()) co_return co_await menu->DismissAsync();

    if (FishingGameManager::instance()->waterTransitionActive) {
        _menuAfterTransition = true;
        eventHub().unsubscribe<UnderwaterTransitionDoneEvent>(this);
        eventHub().subscribe<UnderwaterTransitionDoneEvent>(this, &ReadyState::handleUnderwaterTransitionDone);
    } else {
        co_await menu->ShowAsync();
    }

    const auto tutorial = FTUEManager::instance();
    if (tutorial->isCatchFishTutorialH2hComplete() && !tutorial->isOpenH2HGiftComplete())
        tutorial->doH2hGiftStep().done();
}

Task<Handle<UISceneBase>> ReadyState::takeMainMenu() {
    // A rest begun again while the menu loads shares that load: a second menu would stay up, since the cast
    // dismisses only the newest.
    if (!_menuLoad || !_menuLoad->isPending()) {
        const auto menu = gameScreens().mainMenu();
        _menuLoad = menu ? Task<Handle<UISceneBase>>::resolved(menu) : gameScreens().loadMainMenu();
    }
    return *_menuLoad;
}

Task<> ReadyState::handleUnderwaterTransitionDone() {
    eventHub().unsubscribe<UnderwaterTransitionDoneEvent>(this);
    // Left meanwhile, the rest has no menu to show: the lures' dive, say, would have it over the lures.
    if (!std::exchange(_menuAfterTransition, false)) co_return;
    const auto menu = co_await takeMainMenu();
    co_await menu->ShowAsync();
}

Task<> ReadyState::showWelcome() {
    if (welcomeSceneController) co_return;
    _welcoming = true;
    welcomeSceneController = co_await openTutorialModal("ui_modalMenu_FTUE_welcome");
    if (welcomeSceneController) co_await welcomeSceneController->dismissTask();
    welcomeSceneController = {};
    _welcoming = false;

    if (isInvalid() || isCatchFishTutorialComplete()) co_return;
    _dummyMainMenu = co_await SceneUtils::LoadSceneAsyncAndShow<UISimpleSceneController>("ui_dummy_main_menu");
    // The cast button's hint waited for the welcome to go.
    if (const auto screen = _readyStateUI.get(); isValid() && screen && screenOf(screen)->IsShowing)
        screen->refreshFtueState(false);
}

Task<> ReadyState::processFtue() {
    const auto tutorial = FTUEManager::instance();
    if (tutorial->isH2hFtue()) co_return;

    if (tutorial->isCatchFishTutorialComplete() && !tutorial->isLureSelectTutorialComplete()) {
        openTutorialModal("ui_modalMenu_FTUE_lures").done();
    } else if (tutorial->isCastWithWeightTutorialComplete() && !tutorial->isFtueFinishedStepComplete()) {
        co_await delay(finishModalDelay);
        if (!alive()) co_return;
        const auto modal = co_await openTutorialModal("ui_modalMenu_FTUE_finish");
        co_await modal->dismissTask();
        getService<FtueServiceApi>()->updateStage(FtueServiceApi::FTUE_MILESTONE_1_COMPLETE).done();
    }
}

} // namespace tidelark
