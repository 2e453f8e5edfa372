/*
 * Loads and shows the star road before the state is armed, so the done event cannot be raised
 * during the load; exit and unloading dismiss the modal.
 */
#include "gameplay/states/star_road_state.h"

#include "gameplay/states/game_state_manager.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {

Task<> StarRoadState::OnEnterStateAsync() {
    starRoadModal = co_await SceneUtils::LoadSceneAsyncAndShow("ui_modalMenu_collections_starRoad", this);
    // If another state became current during the load, the modal is taken down and this state
    // stays unarmed.
    if (!alive() || GameStateManager::currentGameState() != this) {
        if (starRoadModal) starRoadModal->DismissAsync().done();
        co_return;
    }
    // Arms the state; the done event raised any earlier would be swallowed.
    co_await GameState::OnEnterStateAsync();
    // Only the modal ends this state, so without one the game would stand still.
    if (!starRoadModal || !starRoadModal->IsShowing) RaiseDoneEvent();
}

void StarRoadState::OnExitState() {
    if (starRoadModal) starRoadModal->DismissAsync().done();
    GameState::OnExitState();
}

void StarRoadState::Unload() {
    if (starRoadModal && starRoadModal->IsShowing) starRoadModal->DismissAsync().done();
    GameState::Unload();
}

} // namespace tidelark
