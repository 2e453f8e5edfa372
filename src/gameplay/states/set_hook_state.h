// Between the strike and the fight. It ends when the rod's animation has set the hook.
#pragma once

#include "gameplay/states/game_state.h"

namespace tidelark {

class UISceneBase;

class SetHookState : public GameState {
public:
    void OnEnterState() override;
    void OnExitState() override;

private:
    void HandleFishHooked() { RaiseDoneEvent(); }

    Handle<UISceneBase> _uiCastController;
};

} // namespace tidelark
