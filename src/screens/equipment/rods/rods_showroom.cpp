// The rod's 3D model, and the scene that is active while it is on display.
#include "engine/render/model/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/templates/instantiate.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/rendering/models/rod_rendering_controller.h"
#include "screens/equipment/rods/ui_rods_modal_controller.h"
#include "services/player/fishing/inventory.h"

namespace tidelark {
namespace {

// Knows a location by the name of a root node. A camera deeper in the scene does not count.
bool isLocationScene(const Scene& scene) {
    return std::ranges::any_of(scene.roots(), [](const Handle<Node>& root) {
        return root->name == "ReferenceCamera" || root->name == "UnderwaterReferenceCamera";
    });
}

} // namespace

void UIRodsModalController::refreshAndFixRodModel(bool locationChanged, bool fixLighting) {
    if (fixLighting && _gameSceneScene) Scenes::setActive(_gameSceneScene);
    const auto rod = fishDataManager->GetRodFromLocationLevel(selectedLocationId, selectedUserRod->level);
    // The model is built anew only for another location or when there is none yet. A change of
    // level alone keeps the model and swaps its material.
    if (locationChanged || !rodMeshRenderer) {
        rodContainer->destroyChildren();
        // The renderer is looked for on inactive nodes too, so a part that starts hidden is still
        // found.
        rodMeshRenderer = instantiate(rod->rodTemplateUI, rodContainer)
                              ->getComponentInChildren<SkinnedMeshRenderer>(Include::Inactive);
    }
    rodMeshRenderer->setMaterial(rod->rodMaterial);
    rodMeshRenderer->node()->setLayerRecursively(rodContainer->layer);
    // Comes last, when the container already holds the right model with its new material.
    // OnFinishedWithRod switches the container to the gameplay material.
    rodRenderingController->setRodUIMaterial(rodContainer);
}

// After a journey made from this screen, it is the new location that must become active again.
void UIRodsModalController::handleSceneLoaded(const Handle<Scene>& scene) {
    if (!isLocationScene(*scene)) return;
    const bool underwater = scene->name.find("_underwater") != std::string::npos;
    const auto side = underwater ? EnvironmentState::UNDERWATER : EnvironmentState::ABOVEWATER;
    // A scene is remembered only if it matches the side of the water the player is on. Above
    // water, a scene with "_underwater" in its name is passed over.
    if (fishingGameManager->GetCurrentEnvironmentState() == side) _priorActiveScene = scene;
}

void UIRodsModalController::OnFinishedWithRod() const {
    // The rendering controller may already be gone when the screen closes, so it is checked first.
    if (const auto rods = rodRenderingController.get()) rods->setRodGameplayMaterial(rodContainer);
    if (_priorActiveScene) Scenes::setActive(_priorActiveScene);
}

} // namespace tidelark
