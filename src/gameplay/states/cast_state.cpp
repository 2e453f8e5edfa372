/*
 * Ends a cast once two signals from the game manager have both arrived, in whichever order. The
 * cast result and the target hit each set a flag, and the state raises its end when it finds both
 * set. Entry clears the flags before it connects the handlers, and exit disconnects them. Abort
 * skips both signals and ends the state directly.
 */
#include "gameplay/states/cast_state.h"

#include "engine/async/waits.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/game_screens.h"
#include "services/player/fishing/cast_result.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"

namespace tidelark {

void CastState::OnEnterState() {
    GameState::OnEnterState();
    abort = castResultSet = castAnimationComplete = false;
    gameScreens().hideNavBar();

    const auto game = FishingGameManager::instance();
    game->lineBroke = false;
    game->OnCastTargetHit.connect(this, &CastState::handleOnCastTargetHit);
    game->OnCastResult.connect(this, &CastState::handleCastResult);
}

void CastState::OnExitState() {
    const auto game = FishingGameManager::instance();
    game->OnCastTargetHit.disconnect(this);
    game->OnCastResult.disconnect(this);
    GameState::OnExitState();
}

void CastState::Abort() {
    abort = true;
    HideUI().done();
    RaiseDoneEvent();
}

void CastState::HideBoosts() const {
    if (const auto screen = _castUI.get()) screen->HideBoosts();
}

void CastState::handleCastResult() {
    // Opening the screen is not awaited, so a slow load does not hold back the result.
    if (const auto screen = _castUI.screen(); !screen || !screen->IsShowing) ShowUI().done();
    acceptCastResult().done();
}

Task<> CastState::acceptCastResult() {
    co_await waitFrames(2);
    // The state may have been left during those two frames; a late result must not end it then.
    if (isInvalid()) co_return;
    castResultSet = true;
    raiseDoneEventIfReady();
}

void CastState::handleOnCastTargetHit() {
    castAnimationComplete = true;
    // A landing with no results stored takes back an earlier flag, so the state goes on until the
    // next OnCastResult.
    if (!loggedInUser()->fishUserData->castResults) castResultSet = false;
    raiseDoneEventIfReady();
}

void CastState::raiseDoneEventIfReady() {
    if (castResultSet && castAnimationComplete) RaiseDoneEvent();
}

Task<> CastState::ShowUI() {
    const auto screen = screenOf(co_await _castUI.load());
    co_await screen->SetupAsync();
    co_await screen->ShowAsync();
}

Task<> CastState::HideUI() {
    return _castUI.dismiss();
}

} // namespace tidelark
