/*
 * Follows the camera through the water's surface and reports the level, the start and the end of
 * the passage as events. A notice from the manager leads to begin, which enables the component,
 * and onUpdate then carries the passage on frame by frame until the camera rig has finished
 * blending. Being enabled is what marks a passage as running, so finishing ends with disabling.
 * OnReadyToCast also disables it, but without any notice that the passage is done.
 */
#include "gameplay/scene/transition_overlay_controller.h"

#include "engine/camera_rig/camera_rig.h"
#include "engine/describe/describe.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/gameplay_info_provider.h"
#include "gameplay/water_plane.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/fishing/inventory.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"

namespace tidelark {

DESCRIBE(TransitionOverlayController, Component) {
    FIELDS(OnWaterLevelChange, OnTransitionUpStart, OnTransitionDownStart, OnTransitionDone);
    FIELDS(OnWaterStartColor, OnWaterEndColor, OnEnableChanged);
}

DESCRIBE(UpdateWaterLine, Component) {
    METHODS(SetWaterLine);
}

namespace {

constexpr float levelLead = 1.5f;

} // namespace

void TransitionOverlayController::onCreate() {
    underwaterTransitionDoneEventChannel = eventHub().registerPublisher<UnderwaterTransitionDoneEvent>(this);
    // Comes before the manager is looked up, so the overlay starts switched off even when there is
    // none.
    Enable(false);
    eventHub().subscribe<UserLocationsUpdatedEvent>(this, &TransitionOverlayController::refreshLocation);

    const auto game = FishingGameManager::instance();
    if (!game) return;
    game->OnGoUnderWater.connect(this, &TransitionOverlayController::OnGoUnderWater);
    game->OnLeaveUnderWater.connect(this, &TransitionOverlayController::OnLeaveUnderWater);
    game->OnReadyToCast.connect(this, &TransitionOverlayController::OnReadyToCast);
    _3dCamera = game->fishingGameplayInfo->GetGameplayCamera()->getComponent<Camera>();
    _theBrain = _3dCamera->getComponent<CameraRig>();
}

// Keeps the manager's flag and the listeners in step with the component's own state, so switch it
// through here rather than with setEnabled.
void TransitionOverlayController::Enable(bool on) {
    setEnabled(on);
    if (const auto game = FishingGameManager::instance()) game->waterTransitionActive = on;
    OnEnableChanged(on);
}

void TransitionOverlayController::OnGoUnderWater() {
    refreshLocation();
    begin(true);
}

void TransitionOverlayController::begin(bool goingUnder) {
    transitionStarted = false;
    goingUnderWater = goingUnder;
    Enable(true);
    OnWaterLevelChange(goingUnder ? 0 : 1);
}

void TransitionOverlayController::refreshLocation() const {
    const auto location = FishDataManager::instance()->GetLocationData(loggedInUser()->inventory->selectedLocationId);
    // Without data for the selected location, listeners keep the colours they were last sent.
    if (!location) return;
    OnWaterStartColor(location->startColor);
    OnWaterEndColor(location->endColor);
}

float TransitionOverlayController::surfaceLevel() const {
    const Handle<Node> eye = _3dCamera->node();
    // Takes the point one unit ahead of the eye, moved onto the water plane. If that point lies
    // behind the camera its screen height means nothing, and the level counts as 1.
    const Vector3 surface = _3dCamera->worldToViewport(flattened(eye->position() + eye->forward()));
    return surface.z > 0 ? clamp01(surface.y) : 1;
}

void TransitionOverlayController::onUpdate() {
    if (!_3dCamera || !_theBrain) return;
    const float level = surfaceLevel();
    // On the way down, nothing happens in a frame where the surface is at or below the bottom of
    // the screen, not even the finish.
    if (goingUnderWater && level <= 0) return;
    // The first frame that gets here only raises the start notice; the level and the check for the
    // blend's end follow from the next one.
    if (!std::exchange(transitionStarted, true))
        return goingUnderWater ? OnTransitionDownStart() : OnTransitionUpStart();

    // A surface at 0.4 of the screen's height is sent as 0.6, and from two thirds up the water
    // covers it all.
    OnWaterLevelChange(level * levelLead);
    if (_theBrain->isBlending()) return;
    underwaterTransitionDoneEventChannel.publishEvent({}).done();
    OnTransitionDone();
    Enable(false);
}

void UpdateWaterLine::SetWaterLine(float level) {
    const auto rectTransform = getComponent<RectTransform>();
    // Only the top anchor moves. A level of 1.5 puts it half the parent's height above the parent.
    rectTransform->setAnchors(rectTransform->anchorMin(), {rectTransform->anchorMax().x, level});
}

} // namespace tidelark
