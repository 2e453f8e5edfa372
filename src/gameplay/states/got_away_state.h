// The fish is lost: it escaped during the bite, or the line broke. Reports that, and offers a second try.
#pragma once

#include "gameplay/states/game_state.h"
#include "gameplay/states/state_screen.h"

namespace tidelark {

class GotAwayState : public GameState {
public:
    bool tryAgain = false;

    void Done() { RaiseDoneEvent(); }
    void TryAgain();

    Task<> ShowUI() override;
    Task<> HideUI() override;

    void OnEnterState() override;
    void OnExitState() override;

private:
    StateScreen<StateView<GotAwayState>> _gotAwayUI{"ui_modal_fishGotAway"};
    Handle<UISceneBase> _uiCastController;
};

} // namespace tidelark
