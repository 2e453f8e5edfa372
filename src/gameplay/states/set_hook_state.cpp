#include "gameplay/states/set_hook_state.h"

#include "gameplay/fishing_game_manager.h"
#include "screens/fishing/cast/ui_cast_controller.h"

namespace tidelark {

void SetHookState::OnEnterState() {
    if (!_uiCastController) _uiCastController = findComponent<UICastController>();
    if (_uiCastController) {
        _uiCastController->HideAsync().done();
        _uiCastController->DismissAsync().done();
    }
    GameState::OnEnterState();
    FishingGameManager::instance()->OnFishHooked.connect(this, &SetHookState::HandleFishHooked);
}

void SetHookState::OnExitState() {
    if (_uiCastController) _uiCastController->HideAsync().done();
    GameState::OnExitState();
    FishingGameManager::instance()->OnFishHooked.disconnect(this);
}

} // namespace tidelark
