/*
 * Shows why a fish was lost and sells a second try at it. The state before this one decides
 * between the two ways of losing it. A tap ends the state; a paid retry sends the state on at once
 * and lets the server's answer reach the game by itself.
 */
#include "screens/fishing/got_away/ui_got_away_controller.h"

#include "core/startup/service_locator.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/bite_state.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/got_away_state.h"
#include "gameplay/states/reel_state.h"
#include "screens/fishing/cast_request.h"
#include "screens/rewards/funds/ui_insufficient_funds_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user_service_api.h"
#include "ui_framework/sprites/ui_sprite_manager.h"

namespace tidelark {

DESCRIBE(UIGotAwayController, UISimpleSceneController) {
    FIELDS(onFishEscaped, onLineBroke, _price, _currency);
    METHODS(OnTap, OnTryAgain);
    NEEDS(fishService, fishingGameManager, gameStateManager, uiSpriteManager, userService);
}

Task<> UIGotAwayController::ShowAsync() {
    showPrice();
    co_await UISimpleSceneController::ShowAsync();
    // The screen may have been destroyed while it was being shown.
    if (isInvalid()) co_return;
    // A fish lost during the bite escaped, and one lost while reeling broke the line. After any
    // other state neither event is raised.
    const auto previous = gameStateManager->getPreviousState();
    if (is<BiteState>(previous)) onFishEscaped();
    else if (is<ReelState>(previous)) onLineBroke();
}

void UIGotAwayController::showPrice() const {
    const CurrencyPrice cost = cachedGameData()->reHookCost;
    _price->setText(formatNumber(cost.price, "N0"));
    _currency->setSprite(uiSpriteManager->getSpriteByCurrencyType(cost.currency));
}

void UIGotAwayController::OnTap() const {
    _gotAwayState->Done();
}

void UIGotAwayController::OnTryAgain() {
    // The retry is handed over as a callback, so buying is kept apart from what follows it.
    UIInsufficientFundsController::attemptPurchase(userService.get(), cachedGameData()->reHookCost,
                                                   {this, &UIGotAwayController::reHook}, {})
        .done();
}

Task<> UIGotAwayController::reHook() {
    const auto game = fishingGameManager.get();
    game->RaiseOnCastButton();
    _gotAwayState->TryAgain();
    // The handlers are tied to the game and capture only that, because TryAgain has already left
    // this state and the screen may be gone when the answer comes. A rejection ends the cast or
    // bite then current.
    fishService.get()
        ->reHook()
        .then(game, [game] { game->SetCastResult(firstCastResult()); })
        .catch_(game, &abandonCast)
        .done();
    co_return;
}

} // namespace tidelark
