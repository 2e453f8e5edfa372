/*
 * Takes the cast screen down, reports the lost fish along with the manager's line-broke value,
 * clears the wish for another try and opens its own screen. These tasks are started, not awaited,
 * so entry returns at once.
 */
#include "gameplay/states/got_away_state.h"

#include "core/startup/service_locator.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/cast_state.h"
#include "services/player/fishing/fish_service_api.h"

namespace tidelark {

void GotAwayState::OnEnterState() {
    GameState::OnEnterState();
    if (!_uiCastController) _uiCastController = screenOf(findComponent<CastView>());
    if (_uiCastController) {
        _uiCastController->HideAsync().done();
        _uiCastController->DismissAsync().done();
    }
    getService<FishServiceApi>()->lostFish(FishingGameManager::instance()->lineBroke).done();
    tryAgain = false;
    ShowUI().done();
}

void GotAwayState::OnExitState() {
    GameState::OnExitState();
    HideUI().done();
}

void GotAwayState::TryAgain() {
    // Set before the event, so that its listeners already find it true.
    tryAgain = true;
    RaiseDoneEvent();
}

Task<> GotAwayState::ShowUI() {
    return _gotAwayUI.showFor<GotAwayState>(this);
}

Task<> GotAwayState::HideUI() {
    return _gotAwayUI.dismiss();
}

} // namespace tidelark
