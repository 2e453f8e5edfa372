#include "gameplay/rendering/models/fish_rendering_controller.h"

#include "engine/describe/describe.h"
#include "engine/render/model/mesh_renderer.h"
#include "gameplay/data/client_assets.h"
#include "gameplay/fish/lure_change_fish.h"
#include "gameplay/rendering/models/rod_rendering_controller.h"

namespace tidelark {

DESCRIBE(FishRenderingController, Component) {
    FIELDS(lureChangeFish, fishNotCaughtColor);
}

namespace {

constexpr int aboveWaterLightRig = 2;
const ShaderProperty DisabledColor("_DisabledColor");

/// Whether it has a model, and the player has neither its lure nor a catch of it at the selected location's level.
bool isUndiscovered(const Fish& fish) {
    notBuilt("the player's lures and fish collection");
}

} // namespace

void FishRenderingController::setOnFishDisabledColor(const Fish& fish) {
    if (isUndiscovered(fish)) tintLurePickerFish(fishNotCaughtColor);
}

void FishRenderingController::resetFishDisabledColor() {
    tintLurePickerFish(Color::white);
}

void FishRenderingController::tintLurePickerFish(Color color) {
    if (lureChangeFish && lureChangeFish->fishContainer)
        setRendererChildrenColor(lureChangeFish->fishContainer, DisabledColor, color);
}

void FishRenderingController::setRendererChildrenColor(const Handle<Node>& parent, ShaderProperty propertyId,
                                                       Color color) {
    for (const auto& renderer : parent->getComponentsInChildren<SkinnedMeshRenderer>())
        renderer->properties.setColor(propertyId, color);
}

void FishRenderingController::setFishAboveWaterMaterial(const Handle<Node>& fishContainer) {
    RodRenderingController::setLightRigIndexInChildren(fishContainer, aboveWaterLightRig);
}

void FishRenderingController::setFishUnderwaterMaterial(const FishData& fishData, const Handle<Node>& fishContainer) {
    if (fishData.fishRenderingData)
        RodRenderingController::setLightRigIndexInChildren(fishContainer,
                                                           fishData.fishRenderingData->underwaterLightRigIndex);
}

} // namespace tidelark
