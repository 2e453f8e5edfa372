// Blurs the fishing scene for as long as the game is in a caught state.
#pragma once

#include "engine/scene/component.h"
#include "gameplay/rendering/blur/environment_blur_controller.h"

namespace tidelark {

class GameState;

class FishingRenderingStates : public Component {
public:
    void onStart() override;
    void onDestroy() override;

    /// That of the 3D camera.
    Ref<RendererData> rendererData;

private:
    void handleStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState);

    std::optional<EnvironmentBlurController> environmentBlurController;
};

} // namespace tidelark
