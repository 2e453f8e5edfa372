/*
 * Takes the cast screen down, then arms the state and connects to the manager's fish-hooked
 * signal, which raises the done event; exit hides that screen again and disconnects.
 */
#include "gameplay/states/set_hook_state.h"

#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/cast_state.h"

namespace tidelark {

void SetHookState::OnEnterState() {
    // Looked up at each entry until found; later entries reuse the handle.
    if (!_uiCastController) _uiCastController = screenOf(findComponent<CastView>());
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
