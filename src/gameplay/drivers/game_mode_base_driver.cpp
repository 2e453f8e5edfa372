/*
 * Ties a game mode's screen to the state machine. Setup connects the virtual handlers to static
 * events that states of any mode raise, and dismissal takes the driver off the done and changed
 * events, so a dismissed mode no longer picks the next state. It also keeps the ready signal for
 * those who wait to show the screen.
 */
#include "gameplay/drivers/game_mode_base_driver.h"

#include "assets/asset_util.h"
#include "core/startup/application_ext.h"
#include "engine/describe/describe.h"
#include "gameplay/states/game_state_manager.h"

namespace tidelark {

DESCRIBE(GameModeBaseDriver, UISceneBase) {}

void GameModeBaseDriver::onCreate() {
    UISceneBase::onCreate();
    _gameStateMgr = GameStateManager::instance();
}

Task<> GameModeBaseDriver::SetupAsync(Ref<ISetupData> setupData) {
    ApplicationExt::resetSleepTimeout();
    AssetUtil::cleanupAssets("GameModeBaseDriver.SetupAsync").done();
    GameState::doneEvent.connect(this, &GameModeBaseDriver::handleGameStateDone);
    GameStateManager::OnGameStateChanged.connect(this, &GameModeBaseDriver::handleGameStateChanged);
    GameStateManager::OnGameStateCancelled.connect(this, &GameModeBaseDriver::handleGameStateCancelled);
    co_await UISceneBase::SetupAsync(setupData);
}

Task<> GameModeBaseDriver::DismissAsync() {
    GameState::doneEvent.disconnect(this);
    GameStateManager::OnGameStateChanged.disconnect(this);
    ApplicationExt::resetSleepTimeout();
    co_await UISceneBase::DismissAsync();
}

// The callback stays connected after the immediate call, so a later RaiseReadyToShow calls it
// again.
void GameModeBaseDriver::RegisterReadyToShowCB(const Action<>& cb) {
    onReadyToShow.connect(cb);
    if (isReadyToShow) cb();
}

void GameModeBaseDriver::RaiseReadyToShow() {
    // Set before the signal, so that a callback registered from inside another one already finds
    // the driver ready.
    isReadyToShow = true;
    onReadyToShow();
}

} // namespace tidelark
