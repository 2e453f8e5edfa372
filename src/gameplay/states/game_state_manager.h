// Holds the game states and switches between them. It knows nothing of fishing: the rules are in the states and the
// drivers.
#pragma once

#include "core/startup/scene_object_singleton.h"
#include "gameplay/states/game_state.h"

namespace tidelark {

class GameStateManager : public SceneObjectSingleton<GameStateManager> {
public:
    /// With the old state, which may be none, and the new one. The old one is still current.
    static inline thread_local Signal<Handle<GameState>, Handle<GameState>> OnGameStateChanged;
    static inline thread_local Signal<Handle<GameState>> OnGameStateCancelled;

    /// None, too, while there is no manager.
    static Handle<GameState> currentGameState();

    /// The new state is loaded, but not entered.
    template <std::derived_from<GameState> T>
    Handle<T> CreateGameState(const Handle<Object>& objectData = {}) {
        const auto state = node()->addComponent<T>();
        adopt(state, objectData);
        return state;
    }
    template <std::derived_from<GameState> T>
    Handle<T> CreateAndSetGameState(const Handle<Object>& objectData = {}) {
        const auto state = CreateGameState<T>(objectData);
        SetGameState(state);
        return state;
    }

    /// Switching to the current state leaves it and enters it again. A failure to enter is reported, not thrown.
    void SetGameState(Handle<GameState> gameState);
    /// Drops the current state without its exit step, and returns it.
    Handle<GameState> cancelCurrentGameState();
    /// Leaves the current state and destroys them all.
    void Reset();

    Handle<GameState> getCurrentState() const { return _currentGameState; }
    Handle<GameState> getPreviousState() const { return _prevGameState; }
    const std::vector<Handle<GameState>>& getGameStates() const { return _gameStates; }

private:
    void adopt(const Handle<GameState>& state, const Handle<Object>& objectData);
    void exitCurrentGameState();
    Task<> enter(Handle<GameState> state);

    std::vector<Handle<GameState>> _gameStates;
    Handle<GameState> _currentGameState;
    Handle<GameState> _prevGameState;
};

} // namespace tidelark
