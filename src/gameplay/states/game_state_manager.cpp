/*
 * Keeps a list of states, with a current and a previous one. A switch runs in a fixed order:
 * breadcrumb, change signal while the old state is still current, exit of the old state, then
 * entry of the new one. The entry is not awaited, so another switch can overtake it. Cancelling
 * and resetting both clear the current and previous states, but only resetting unloads and
 * destroys the list.
 */
#include "gameplay/states/game_state_manager.h"

#include "core/diagnostics/crash_manager.h"

namespace tidelark {
namespace {

void leaveSwitchBreadcrumb(const Handle<GameState>& from, const Handle<GameState>& to) {
    CrashManager::Parameters parameters = {{"fromState", from ? from->ToString() : ""},
                                           {"toState", to ? to->ToString() : ""}};
    const auto addFlag = [&](const std::string& name, auto flag) {
        // A missing state reports 0 for each flag; std::invoke reads member functions and data
        // members alike.
        parameters.emplace_back("from" + name, from && std::invoke(flag, *from) ? "1" : "0");
        parameters.emplace_back("to" + name, to && std::invoke(flag, *to) ? "1" : "0");
    };
    addFlag("Enabled", &GameState::enabled);
    addFlag("Complete", &GameState::isComplete);
    addFlag("Cancelled", &GameState::cancelled);
    addFlag("Replay", &GameState::replay);
    CrashManager::leaveBreadcrumb("SetGameState", CrashManager::CrashLogType::State, parameters);
}

} // namespace

Handle<GameState> GameStateManager::currentGameState() {
    return instanceValid() ? instance()->getCurrentState() : nullptr;
}

void GameStateManager::adopt(const Handle<GameState>& state, const Handle<Object>& objectData) {
    _gameStates.push_back(state);
    state->objectData = objectData;
    state->Setup();
}

void GameStateManager::SetGameState(Handle<GameState> gameState) {
    leaveSwitchBreadcrumb(_currentGameState, gameState);
    OnGameStateChanged(getCurrentState(), gameState);
    exitCurrentGameState();
    // Must precede the entry, which compares its state with the current one after its wait.
    _currentGameState = gameState;
    enter(gameState).done();
}

Task<> GameStateManager::enter(Handle<GameState> state) {
    co_await state->OnEnterStateAsync();
    // A state that was left while it waited must not come back to life.
    if (state && state == _currentGameState) state->OnEnterState();
}

void GameStateManager::exitCurrentGameState() {
    // Overwritten even when nothing is current, so the first switch after a cancellation has no
    // previous state.
    _prevGameState = _currentGameState;
    if (_currentGameState) _currentGameState->OnExitState();
    _currentGameState = {};
}

Handle<GameState> GameStateManager::cancelCurrentGameState() {
    const auto state = _currentGameState;
    if (state) {
        OnGameStateCancelled(state);
        state->OnCancelState();
    }
    _currentGameState = _prevGameState = {};
    return state;
}

void GameStateManager::Reset() {
    exitCurrentGameState();
    // The list is emptied first, so code run by an unload already finds it empty.
    for (const auto& state : std::exchange(_gameStates, {})) {
        state->Unload();
        state->destroy();
    }
    _prevGameState = {};
}

} // namespace tidelark
