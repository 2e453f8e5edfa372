// The fish is lost: it escaped during the bite, or the line broke. Reports that, and offers a second try.
#pragma once

#include "gameplay/states/game_state.h"
#include "gameplay/states/state_screen.h"

namespace tidelark {

class UICastController;
class UIGotAwayController;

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
    StateScreen<UIGotAwayController> _gotAwayUI{"ui_modal_fishGotAway"};
    Handle<UICastController> _uiCastController;
};

} // namespace tidelark
