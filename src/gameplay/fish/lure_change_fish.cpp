/*
 * Keeps one fish model, or the aquarium for a generic lure, in step with the lure that the game
 * manager announces. A change either places the new model in front of the reference camera or
 * wraps the same swap in a swim out and in. The swap empties the container first, and the later
 * steps measure or search what it has spawned, so they must follow it.
 */
#include "gameplay/fish/lure_change_fish.h"

#include "engine/animation/animator.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/tween/node_tweens.h"
#include "gameplay/aquarium/aquarium_controller.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/fish/fish_model_helper.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/gameplay_info_provider.h"
#include "gameplay/rendering/models/fish_rendering_controller.h"
#include "services/player/gamedata/fish.h"

namespace tidelark {

DESCRIBE(LureChangeFish, Component) {
    FIELDS(animateFishOnChange, screenPosition, fishRotation, fishContainer);
}

namespace {

/// From the camera, in lengths of the fish.
constexpr float viewingDistance = 1.5f;
constexpr float swimSeconds = 1;
constexpr float offScreenMargin = 0.5f;

} // namespace

void LureChangeFish::onCreate() {
    // Kept before anything moves the node, since the swims are laid out from this point.
    fishStartingPosition = node()->localPosition();
    _aquarium = getComponent<AquariumController>();
}

void LureChangeFish::onStart() {
    const auto game = FishingGameManager::instance();
    if (!game) return;
    _mainCamera = game->fishingGameplayInfo->GetGameplayCamera()->getComponent<Camera>();
    game->OnLureHilite.connect(this, &LureChangeFish::OnLureChanged);
    game->OnSetupUnderwaterCamera.connect(this, [this](const Handle<Node>& referenceCamera) {
        _referenceCamera = referenceCamera->getComponent<Camera>();
        // The camera arrives only with a loaded location, so the current lure is shown again, now
        // that it can be placed.
        OnLureChanged(FishingGameManager::instance()->GetCurrentLure());
    });
    game->OnGoUnderWater.connect(this, [this] { _underwater = true; });
    game->OnLeaveUnderWater.connect(this, &LureChangeFish::OnLeaveUnderWater);
    OnLureChanged(game->GetCurrentLure());
}

void LureChangeFish::OnLeaveUnderWater() {
    // Also tells a SwapFish that is still waiting its two frames not to set up the aquarium.
    _underwater = false;
    fishContainer->hide();
    if (_isGeneric) _aquarium->Shutdown();
}

void LureChangeFish::OnLureChanged(const Ref<Fish>& fish) {
    const auto data = fish ? FishDataManager::instance()->GetFishFromAssetName(*fish) : nullptr;
    // An empty lure, or one without data, leaves the fish that is shown in place.
    if (!data) return;
    const bool hadFish = bool(std::exchange(_fishData, data));
    // Must be set before SwapFish, which chooses between aquarium and model by it.
    _isGeneric = fish->rarity == RarityType::generic;
    if (animateFishOnChange) {
        swimInAndOut(fish, hadFish).done();
        return;
    }

    fishContainer->setActive(_underwater);
    SwapFish().done();
    if (_isGeneric) return;
    // The placement measures the new model. It can follow directly because SwapFish has no wait on
    // the path that spawns one.
    if (_referenceCamera) placeInFrontOfCamera();
    applyMaterials(*fish);
}

Task<> LureChangeFish::SwapFish() {
    FishRenderingController::instance()->resetFishDisabledColor();
    ClearFishContainer();
    _aquarium->Shutdown();

    if (_isGeneric && _underwater) {
        co_await waitFrames(2);
        // Two frames have passed, in which the component may have gone, the lure changed or the
        // view left the water.
        if (alive() && _isGeneric && _underwater) co_await _aquarium->Setup(_mainCamera, fishContainer);
        co_return;
    }
    const Handle<Node> model = FishModelHelper::spawn(*_fishData, fishContainer);
    node()->setLocalScale(Vector3(1));
    // The container may be hidden at this point, so inactive nodes are searched too.
    _fishAnimator = model->getComponentInChildren<Animator>(Include::Inactive);
    _fishCameraLookAt = FishModelHelper::GetCameraLookAtFromFishTransform(model);
}

void LureChangeFish::ClearFishContainer() const {
    FishModelHelper::clear(fishContainer);
}

void LureChangeFish::placeInFrontOfCamera() const {
    const Bounds bounds = FishModelHelper::getFishBounds(node());
    const float middle = _fishCameraLookAt ? _fishCameraLookAt->localPosition().z : bounds.center.z;
    // A fish 0.8 long is viewed from 1.2 away. The cosine below shortens this for a tilted camera,
    // to 0.6 at a pitch of 60 degrees.
    const float distance = std::max(bounds.size().x, bounds.size().z) * viewingDistance;
    const Vector3 view = _referenceCamera->node()->eulerAngles();
    const Vector3 spot =
        _referenceCamera->viewportToWorld({0.5f, screenPosition, distance * std::cos(toRadians(view.x))});
    node()->setEulerAngles({0, view.y + fishRotation, view.z});
    // Moves the node back along its own axis so that the fish's middle, not its origin, lands on
    // the spot. The rotation has to be set first, since forward() depends on it.
    node()->setPosition(spot - node()->forward() * middle);
}

void LureChangeFish::applyMaterials(const Fish& fish) const {
    FishRenderingController::instance()->setFishUnderwaterMaterial(*_fishData, fishContainer);
    FishRenderingController::instance()->setOnFishDisabledColor(fish);
}

Task<> LureChangeFish::swimInAndOut(Ref<Fish> fish, bool hadFish) {
    if (const auto interrupted = std::exchange(_cts, CancellationSource())) {
        // Cancelling completes the running tween, which takes the node to that tween's end, so the
        // node is moved off screen only afterwards. The old fish then gets no swim out of its own.
        interrupted->cancel();
        moveOffScreen();
        hadFish = false;
    }
    const CancellationToken token = _cts->token();

    if (hadFish) {
        const float exit = _currentFishSize + offScreenMargin;
        co_await swimAlong(tweenPositionX(node(), exit, swimSeconds).ease(Ease::InCubic), token);
        // A cancelled run must stop before the reset at the end, because _cts then belongs to the
        // run that replaced it.
        if (!alive() || token.isCancelled()) co_return;
    }
    SwapFish().done();
    // Finds only the new fish, since clearing the container has detached the old one at once. An
    // aquarium has no body here yet, so the swim is skipped for it.
    if (const auto body = FishModelHelper::FindFishBody(fishContainer)) {
        _currentFishSize = body->bounds().size().x;
        moveOffScreen();
        // A fish 2 wide starts 1.5 to the right of fishStartingPosition and comes to rest at that
        // position's x plus 1.
        const float middle = fishStartingPosition.x + _currentFishSize / 2;
        co_await swimAlong(tweenPositionX(node(), middle, swimSeconds).ease(Ease::OutCubic), token);
        if (!alive() || token.isCancelled()) co_return;
        setSwimming(false);
        applyMaterials(*fish);
    }
    _cts.reset();
}

Task<> LureChangeFish::swimAlong(Tween tween, CancellationToken token) {
    setSwimming(true);
    // Completing the tween ends the wait below, so a cancelled swim returns early. The connection
    // is dropped when this scope ends.
    const ScopedConnection hurry = token.onCancelled({this, [tween] { tween.complete(); }});
    co_await tween;
}

void LureChangeFish::moveOffScreen() const {
    node()->setLocalPosition(fishStartingPosition + worldRight * (_currentFishSize - offScreenMargin));
}

void LureChangeFish::setSwimming(bool swimming) const {
    if (_fishAnimator) _fishAnimator->setBool(FishModelHelper::SWIMMING_PARAMETER, swimming);
}

} // namespace tidelark
