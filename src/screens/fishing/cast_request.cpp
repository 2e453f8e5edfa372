/*
 * Sends a cast to the server, picks the result out of the player's own data and takes the game
 * back when a request fails. After sendCast has completed, a screen goes on with firstCastResult;
 * a rejection goes to abandonCast, which logs it and ends the state that is current.
 */
#include "screens/fishing/cast_request.h"

#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/bite_state.h"
#include "gameplay/states/cast_state.h"
#include "gameplay/states/game_state_manager.h"
#include "platform/log.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user_service_api.h"

namespace tidelark {

Task<> sendCast(const FishingGameManager& game, FishServiceApi& fishService) {
    const auto duel = game.getCastContext();
    // Sent without its match, a duel's cast would count as one at the lake, and the fight would have no target.
    if (game.isInDuelMode() && !duel) return Promise<>::rejected(InvalidOperation("The duel's cast has no match"));
    return fishService.cast(loggedInUser()->inventory->selectedLocationId, game.Boosts(), duel);
}

Ref<CastResult> firstCastResult() {
    // The list can be absent as well as empty, and both count as having no cast.
    const auto& results = loggedInUser()->fishUserData->castResults;
    if (!results || results->empty()) throw InvalidOperation("The player has no cast result");
    return results->front();
}

void abandonCast(const Error& error) {
    logError("The cast was rejected: {}", error.message());
    abortCastOrBite();
}

void abortCastOrBite() {
    // Looked up at the time of the call, since a cast may have become a bite while the request
    // ran. In any other state this does nothing.
    const auto state = GameStateManager::currentGameState();
    if (const auto cast = as<CastState>(state)) cast->Abort();
    else if (const auto bite = as<BiteState>(state)) bite->Abort();
}

} // namespace tidelark
