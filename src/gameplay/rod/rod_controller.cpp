/*
 * Shows the rod that belongs to the selected location's lure. Inventory events lead to reloadRod,
 * which looks up the rod's data, builds a new model if the location changed, and then puts the
 * material and the reel layer of that data to use. When the lookup finds nothing, the current rod
 * stays as it is. The model's events are passed on through the controller's own, so listeners
 * connect once and need not follow each replacement.
 */
#include "gameplay/rod/rod_controller.h"

#include "core/events/event_hub.h"
#include "core/startup/service_locator.h"
#include "engine/animation/animator.h"
#include "engine/describe/describe.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/templates/instantiate.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/rendering/lighting/gameplay_reflection_controller.h"
#include "gameplay/rod/rod_behaviour.h"
#include "platform/log.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"

namespace tidelark {
namespace {

/// Logs what is missing.
bool isPresent(const auto& reference, std::string_view name) {
    if (!reference) logError("RodController: {} is null", name);
    return bool(reference);
}

void applyReflectionProbeIfPresent() {
    const auto game = FishingGameManager::instance();
    // Skipped only if there is a game manager and it reports DEFAULT. Without a manager the anchor
    // is still applied.
    if (game && game->GetCurrentEnvironmentState() == EnvironmentState::DEFAULT) return;
    if (const auto reflections = GameplayReflectionController::instance()) reflections->applyProbeAnchorToRenderers();
}

} // namespace

DESCRIBE(RodController, Component) {
    FIELDS(rodContainer, onRodCast, onRodHooked, onRodTemplateUpdated);
}

void RodController::onCreate() {
    eventHub().subscribe<UserLocationsUpdatedEvent>(this, &RodController::HandleLocationsUpdatedEvent);
    eventHub().subscribe<UserRodsUpdatedEvent>(this, &RodController::handleEquipmentUpdated);
    eventHub().subscribe<EquippedLureEvent>(this, &RodController::handleEquipmentUpdated);
    eventHub().subscribe<UserLuresUpdatedEvent>(this, &RodController::handleEquipmentUpdated);
    // Set before the reload, because findRodData looks up the location by this member.
    selectedLocationId = loggedInUser()->inventory->selectedLocationId;
    reloadRod(true);
}

void RodController::onDestroy() {
    if (rod) rod->node()->destroy();
}

Handle<Node> RodController::rodTip() const {
    return rod ? rod->rodTip : nullptr;
}

void RodController::handleEquipmentUpdated() {
    reloadRod(false);
    applyReflectionProbeIfPresent();
}

void RodController::HandleLocationsUpdatedEvent() {
    // The exchange stores the new id before the reload reads it, and hands back the old one. An
    // event that leaves the selection as it was gives two equal ids, so the model is kept.
    const std::string previous = std::exchange(selectedLocationId, loggedInUser()->inventory->selectedLocationId);
    reloadRod(previous != selectedLocationId);
    applyReflectionProbeIfPresent();
}

void RodController::reloadRod(bool locationChanged) {
    if (!alive() || FishDataManager::instanceInvalid()) return;
    const auto rodData = findRodData();
    if (!rodData) return;

    // The model comes first, so that the material below lands on the new one.
    if (locationChanged) replaceModel(*rodData);
    if (rod && isPresent(rod->meshRenderer, "rod.meshRenderer")) rod->meshRenderer->setMaterial(rodData->rodMaterial);
    reelAnimationLayerIndex = rodData->reelAnimationLayerIndex;
}

// Goes from the location to its selected lure and on to that lure's rod, whose level picks the
// data. Each link is checked before the next is read, and the first that is missing is logged.
Ref<RodData> RodController::findRodData() const {
    const auto fishService = safeGetService<FishServiceApi>();
    if (!isPresent(fishService, "fishService")) return {};
    const auto location = fishService->getUserLocation(loggedInUser(), selectedLocationId);
    if (!isPresent(location, "selectedUserLocation")) return {};
    const auto lure = location->selectedUserLure;
    if (!isPresent(lure, "selectedUserLocation.selectedUserLure")) return {};
    if (!isPresent(lure->selectedUserRod, "selectedRod")) return {};
    return FishDataManager::instance()->GetRodFromLocationLevel(selectedLocationId, lure->selectedUserRod->level);
}

void RodController::replaceModel(const RodData& rodData) {
    if (rod) rod->node()->destroy();
    const auto model = instantiate(rodData.rodTemplate, rodContainer);
    rod = model->getComponent<RodBehaviour>();
    // A template without the component leaves rod null: rodTip then returns null and
    // onRodTemplateUpdated is not raised.
    if (!isPresent(rod, "rod")) return;
    rodAnimator = model->getComponent<Animator>();
    // Only logs. A model without an animator is still put to use, so users of rodAnimator have to
    // expect null.
    isPresent(rodAnimator, "rodAnimator");

    rod->onRodCast.connect(this, [this] { onRodCast(); });
    rod->onRodHooked.connect(this, [this] { onRodHooked(); });
    // Raised once rod and rodAnimator are set, so that a listener can fetch the new tip and
    // animator straight away.
    onRodTemplateUpdated();
    if (const auto reflections = GameplayReflectionController::instance())
        reflections->setRodRenderer(rod->meshRenderer);
}

} // namespace tidelark
