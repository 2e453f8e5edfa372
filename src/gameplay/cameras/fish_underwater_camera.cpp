/*
 * Places the camera at a reference node and frames the fish of the chosen lure by moving the
 * look-at target, not the camera. The setup notice must come first, as it stores the reference and
 * the target that the framing uses. Each lure notice then either measures the fish one frame later
 * or returns to the plain reference view. Going under water and leaving it only change the
 * priority and switch the target group off.
 */
#include "gameplay/cameras/fish_underwater_camera.h"

#include "engine/async/waits.h"
#include "engine/camera_rig/composer.h"
#include "engine/camera_rig/target_group.h"
#include "engine/describe/describe.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/fish/fish_model_helper.h"
#include "gameplay/fishing_game_manager.h"
#include "platform/log.h"
#include "services/player/gamedata/fish.h"

namespace tidelark {
namespace {

constexpr int livePriority = 10;
/// In lengths of the fish.
constexpr float viewingDistance = 1.5f;

} // namespace

DESCRIBE(FishUnderwaterCamera, Component) {
    FIELD(fishContainer);
}

void FishUnderwaterCamera::onCreate() {
    if (!fishContainer) return;
    _vCam = getComponent<VirtualCamera>();
    _groupComposer = getComponent<GroupComposer>();
    _targetGroup = _vCam->lookAt->getComponent<TargetGroup>();
    if (_targetGroup) _targetGroup->disable();

    const auto game = FishingGameManager::instance();
    // The notices are connected all together or not at all, so the handlers use these parts
    // without checking them.
    if (!_targetGroup || !_groupComposer || !game) return;
    game->OnLureHilite.connect(this, &FishUnderwaterCamera::handleLure);
    game->OnSetupUnderwaterCamera.connect(this, &FishUnderwaterCamera::handleSetupCamera);
    game->OnGoUnderWater.connect(this, [this] { _vCam->setPriority(livePriority); });
    game->OnLeaveUnderWater.connect(this, &FishUnderwaterCamera::handleLeaveUnderWater);
}

void FishUnderwaterCamera::handleSetupCamera(const Handle<Node>& referenceCamera) {
    _refTransform = referenceCamera;
    // The group needs at least one member, and its first is the one that gets moved and resized.
    _lookAtTransform = _targetGroup->members.at(0).target;
    returnToReference();
    // One unit ahead along the reference's view is the aim until a fish has been measured.
    _lookAtTransform->setPosition(referenceCamera->position() + referenceCamera->forward());
    handleLure(FishingGameManager::instance()->GetCurrentLure());
}

void FishUnderwaterCamera::handleLure(const Ref<Fish>& lure) {
    if (!lure) return logError("{}: null lure provided", className());
    // A frameFish still waiting for its frame belongs to the lure before this one.
    stopAllRoutines();
    // An empty asset name gives no data and ends here with the old framing kept, while a named
    // asset that fails to load throws.
    if (!FishDataManager::instance()->GetFishFromAssetName(*lure))
        return logError("{}: Fish data not found for {}", className(), lure->id);

    // A generic lure has no one fish to frame: it shows the aquarium.
    const bool showsOneFish = lure->rarity != RarityType::generic;
    _targetGroup->setEnabled(showsOneFish);
    _groupComposer->setEnabled(showsOneFish);
    if (showsOneFish) frameFish();
    else returnToReference();
}

void FishUnderwaterCamera::handleLeaveUnderWater() {
    _targetGroup->disable();
    _vCam->setPriority(0);
}

void FishUnderwaterCamera::returnToReference() {
    // A lure can be highlighted before the setup notice, and the camera then stays where it is.
    if (!_refTransform) return;
    node()->setPosition(_refTransform->position());
    node()->setRotation(_refTransform->rotation());
}

Routine FishUnderwaterCamera::frameFish() {
    // The same notice swaps the model.
    co_await nextFrame();
    // Tested after the wait, since either may have changed meanwhile. _lookAtTransform is set
    // together with _refTransform and needs no test of its own.
    if (!fishContainer || !_refTransform) co_return;

    const Vector3 size = FishModelHelper::getFishBounds(fishContainer).size();
    // The fish may lie along x or z, so the longer side counts as its length. At 0.8 the target
    // goes 1.2 ahead of the reference with a radius of 0.4.
    const float length = std::max(size.x, size.z);
    _lookAtTransform->setPosition(_refTransform->position() + _refTransform->forward() * viewingDistance * length);
    _targetGroup->members.at(0).radius = length / 2;
}

} // namespace tidelark
