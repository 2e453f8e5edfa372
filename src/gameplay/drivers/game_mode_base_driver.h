// The screen that runs one mode of play. While it is set up, it hears the state machine and decides what follows what.
#pragma once

#include "ui_framework/screens/ui_scene_base.h"

namespace tidelark {

class GameState;
class GameStateManager;

class GameModeBaseDriver : public UISceneBase {
public:
    /// Ends the mode. Go through FishingGameManager::endCurrentGameMode.
    virtual Task<> Quit() { return Task<>::resolved(); }
    virtual void Reset() {}

    /// Also calls it at once when the driver is ready already.
    void RegisterReadyToShowCB(const Action<>& cb);
    void UnregisterReadyToShowCB(const Action<>& cb) { onReadyToShow.disconnect(cb); }

    std::string ToString() const { return className(); }
    virtual std::string GetDebuggingInfo() const { return {}; }

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> DismissAsync() override;
    void onCreate() override;

protected:
    virtual void handleGameStateDone(const Handle<GameState>& gameState) {}
    virtual void handleGameStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState) {}
    virtual void handleGameStateCancelled(const Handle<GameState>& gameState) {}
    void RaiseReadyToShow();

    Handle<GameStateManager> _gameStateMgr;

private:
    bool isReadyToShow = false;
    Signal<> onReadyToShow;
};

} // namespace tidelark
