/*
 * Turns game state changes into calls on the blur controller: entering a caught state begins the
 * blur and leaving one begins the way back. Without renderer data, neither the controller nor the
 * connection is made.
 */
#include "gameplay/rendering/blur/fishing_rendering_states.h"

#include "engine/describe/describe.h"
#include "gameplay/states/game_state.h"
#include "gameplay/states/game_state_manager.h"

namespace tidelark {

DESCRIBE(FishingRenderingStates, Component) {
    FIELD(rendererData);
}

void FishingRenderingStates::onStart() {
    if (!rendererData) return;
    environmentBlurController.emplace(rendererData);
    // Connected only once the controller exists, because the handler dereferences it unchecked.
    GameStateManager::OnGameStateChanged.connect(this, &FishingRenderingStates::handleStateChanged);
}

void FishingRenderingStates::onDestroy() {
    if (environmentBlurController) environmentBlurController->cleanup();
}

void FishingRenderingStates::handleStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState) {
    if (is<ICaughtState>(toState)) environmentBlurController->transitionToBlur();
    if (is<ICaughtState>(fromState)) environmentBlurController->transitionFromBlur();
}

} // namespace tidelark
