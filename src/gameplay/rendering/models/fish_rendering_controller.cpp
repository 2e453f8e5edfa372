/*
 * Tints the lure picker's fish while the player does not know it, and gives a fish its light rig
 * index for above or below the water. The tint is written to each renderer's own properties, not
 * to its materials. The index goes through the rod controller's helper, which takes any node.
 */
#include "gameplay/rendering/models/fish_rendering_controller.h"

#include "engine/describe/describe.h"
#include "engine/render/model/mesh_renderer.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/fish/lure_change_fish.h"
#include "gameplay/rendering/models/rod_rendering_controller.h"
#include "services/player/fishing/fish_collection.h"
#include "services/player/fishing/inventory.h"
#include "services/player/gamedata/fish.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"

namespace tidelark {

DESCRIBE(FishRenderingController, Component) {
    FIELDS(lureChangeFish, fishNotCaughtColor);
}

namespace {

// Shared by all fish, while the underwater index comes from each fish's own data.
constexpr int aboveWaterLightRig = 2;
const ShaderProperty DisabledColor("_DisabledColor");

// A fish is known if it is among the selected location's lures or was caught at least once at that
// location's level. A missing stat counts the same as a total of 0.
bool isKnownTo(const User& user, const Fish& fish) {
    const Ref<UserLocation>& location = user.inventory->selectedUserLocation;
    const auto stats = user.fishCollection->getFishStat(location->level, fish.id);
    return location->lures.contains(fish.id) || (stats && stats->totalCaught > 0);
}

} // namespace

// Never clears a tint: for a known fish the previous colour stays until resetFishDisabledColor is
// called.
void FishRenderingController::setOnFishDisabledColor(const Fish& fish) {
    if (!isKnownTo(*loggedInUser(), fish) && FishDataManager::instance()->GetFishFromAssetName(fish))
        tintLurePickerFish(fishNotCaughtColor);
}

void FishRenderingController::resetFishDisabledColor() {
    tintLurePickerFish(Color::white);
}

void FishRenderingController::tintLurePickerFish(Color color) {
    // Does nothing while the picker or its container is absent.
    if (lureChangeFish && lureChangeFish->fishContainer)
        setRendererChildrenColor(lureChangeFish->fishContainer, DisabledColor, color);
}

void FishRenderingController::setRendererChildrenColor(const Handle<Node>& parent, ShaderProperty propertyId,
                                                       Color color) {
    // Only skinned renderers are reached, at any depth the child search covers.
    for (const auto& renderer : parent->getComponentsInChildren<SkinnedMeshRenderer>())
        renderer->properties.setColor(propertyId, color);
}

void FishRenderingController::setFishAboveWaterMaterial(const Handle<Node>& fishContainer) {
    RodRenderingController::setLightRigIndexInChildren(fishContainer, aboveWaterLightRig);
}

void FishRenderingController::setFishUnderwaterMaterial(const FishData& fishData, const Handle<Node>& fishContainer) {
    // A fish without rendering data keeps the index it already had.
    if (fishData.fishRenderingData)
        RodRenderingController::setLightRigIndexInChildren(fishContainer,
                                                           fishData.fishRenderingData->underwaterLightRigIndex);
}

} // namespace tidelark
