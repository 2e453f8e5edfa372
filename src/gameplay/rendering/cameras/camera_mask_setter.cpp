/*
 * Hands its two layer masks to the game manager at start, then picks the scene in each late update
 * from the sign of this node's height.
 */
#include "gameplay/rendering/cameras/camera_mask_setter.h"

#include "engine/describe/describe.h"
#include "gameplay/fishing_game_manager.h"

namespace tidelark {

DESCRIBE(CameraMaskSetter, Component) {
    FIELDS(aboveWaterLayers, belowWaterLayers);
}

void CameraMaskSetter::onStart() {
    const auto manager = FishingGameManager::instance();
    if (!manager) return;
    manager->aboveWaterLayers = aboveWaterLayers;
    manager->belowWaterLayers = belowWaterLayers;
}

void CameraMaskSetter::onLateUpdate() {
    const auto manager = FishingGameManager::instance();
    if (!manager) return;
    // Exactly 0 counts as above water, and the call repeats every frame, not just on a crossing.
    if (node()->position().y < 0) manager->setUnderwaterEnvironmentScene();
    else manager->setAboveWaterEnvironmentScene();
}

} // namespace tidelark
