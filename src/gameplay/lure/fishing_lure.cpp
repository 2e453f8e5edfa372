/*
 * Turns game state changes into a show of three steps: idle, lifted out of the water, then
 * hanging. The cast result brings the data that picks an animator controller, while the fish's own
 * animator is handed over separately; as the two may come in either order, both paths prepare the
 * lure's animator. Callbacks from its animation states set flags that the update reads, and pass
 * each start on to the fish. The update moves from lift to hang once an idle animation has
 * started, and from then on handles turning and flailing.
 */
#include "gameplay/lure/fishing_lure.h"

#include "core/startup/service_locator.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/describe/describe.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/runtime/frame_time.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/cast_state.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/sync_and_select_sub_animation.h"
#include "services/player/fishing/cast_result.h"
#include "services/player/fishing/fish_service_api.h"

#include <algorithm>

namespace tidelark {

DESCRIBE(FishingLure, Component) {
    FIELDS(lureContainer, fishLureObject);
    FIELDS(smallFishController, mediumFishController, largeFishController, jumboFishController);
    FIELDS(minIdleFlailTimeWait, maxIdleFlailTimeWait, rotateFish, rotationSpeed);
}

namespace {

// Compared with each behaviour's state name in `prepareAnimator`, so every controller that can be
// put on the lure has to use these same names.
constexpr std::string_view LURE_HOOK_CAUGHT_STATE = "Lure Hook Caught";
constexpr std::string_view CAUGHT_TO_IDLE_BLENDED = "Caught To Idle Blended";
constexpr std::string_view LURE_HOOK_IDLE_STATE = "Lure Hook Idle";
constexpr std::string_view LURE_HOOK_FLAIL_STATE = "Lure Hook Flail";

constexpr const char* HOOK_TRIGGER_NAME = "hook";
constexpr const char* IDLE_TRIGGER_NAME = "idle";
constexpr const char* CAUGHT_IDLE_TRIGGER_NAME = "lure_caught_idle";
constexpr const char* FLAIL_TRIGGER_NAME = "flail";

} // namespace

void FishingLure::onStart() {
    // Stays hidden until a change to a caught, ready or cast state shows it.
    fishLureObject->hide();
    _animator = lureContainer->getComponent<Animator>();
    _camera = Node::find("3DCamera")->getComponent<Camera>();
    // Connected after the animator has been found, because the handler uses it without a test.
    GameStateManager::OnGameStateChanged.connect(this, &FishingLure::handleStateChanged);
    if (const auto game = FishingGameManager::instance()) game->OnCastResult.connect(this, &FishingLure::OnCastResult);
}

void FishingLure::OnCastResult(const Ref<CastResult>& castResult) {
    const auto fish = getService<FishServiceApi>()->getFish(castResult->fishId);
    _fishData = FishDataManager::instance()->GetFishFromAssetName(*fish);
    // The fish may have heard of it first, and handed its animator over already.
    if (_currState != LureState::Idle) prepareAnimator();
}

void FishingLure::SetFishAnimator(const Handle<Animator>& animator) {
    _fishAnimator = animator;
    // Outside a catch the animator is merely kept; entering a caught state prepares the lure then.
    if (!is<ICaughtState>(GameStateManager::currentGameState())) return;
    prepareAnimator();
    _animator->setTrigger(CAUGHT_IDLE_TRIGGER_NAME);
}

void FishingLure::handleStateChanged(const Handle<GameState>&, const Handle<GameState>& toState) {
    fishLureObject->setActive(is<ICaughtState>(toState) || is<IReadyState>(toState) || is<CastState>(toState));
    if (is<ICaughtState>(toState)) {
        _caughtState = as<ICaughtState>(toState);
        _currState = LureState::OutOfWater;
        // The flag stays true after a catch, so without this the next lift would be cut off at the
        // following update.
        _idleStarted = false;
        // Comes before the trigger, so that the trigger acts on the controller chosen for this
        // fish.
        prepareAnimator();
        _animator->setTrigger(HOOK_TRIGGER_NAME);
    } else if (is<IReadyState>(toState)) {
        _currState = LureState::Idle;
        _animator->setTrigger(IDLE_TRIGGER_NAME);
    }
}

void FishingLure::prepareAnimator() {
    // When there is no controller for the fish, the present one stays in use.
    if (const auto controller = controllerForFish()) _animator->setController(controller);

    for (const auto& behaviour : _animator->getBehaviours<SyncAndSelectSubAnimation>()) {
        // This can run more than once in a catch, so old connections go first; otherwise one start
        // would trigger the fish several times. `AnimStarted` loses every listener, `AnimFinished`
        // just this lure's.
        behaviour->AnimStarted.disconnectAll();
        behaviour->AnimFinished.disconnect(this);
        const std::string& state = behaviour->stateName;
        // Whichever of the two starts first ends the lift, so the blend into idle already counts
        // as hanging.
        if (state == CAUGHT_TO_IDLE_BLENDED || state == LURE_HOOK_IDLE_STATE) {
            behaviour->AnimStarted.connect(this, [this] { _idleStarted = true; });
        } else if (state == LURE_HOOK_FLAIL_STATE) {
            // True from the start of a flail to its finish, during which touches are ignored.
            behaviour->AnimStarted.connect(this, [this] { _flailStarted = true; });
            behaviour->AnimFinished.connect(this, [this] { _flailStarted = false; });
        } else if (state != LURE_HOOK_CAUGHT_STATE) {
            // States other than the four named ones get no listener and leave the fish alone.
            continue;
        }
        behaviour->AnimStarted.connect(this, &FishingLure::OnSyncFishAnim);
    }
}

Ref<AnimatorController> FishingLure::controllerForFish() const {
    // The size is asked for before the override, so a special lure is used only for a fish that
    // has a size.
    if (!_fishData || !_fishData->fishSize) return {};
    if (_fishData->fishSpecialLureOverride) return _fishData->fishSpecialLureOverride;
    switch (_fishData->fishSize->size) {
    case FishSizeSO::Size::Small: return smallFishController;
    case FishSizeSO::Size::Medium: return mediumFishController;
    case FishSizeSO::Size::Large: return largeFishController;
    case FishSizeSO::Size::Jumbo: return jumboFishController;
    }
    return {};
}

void FishingLure::OnSyncFishAnim(const std::string& slaveTriggerName, const std::string& slaveParameterSelect,
                                 int animIndex) const {
    // A start that comes before the fish has handed over its animator is dropped, not saved up.
    if (!_fishAnimator) return;
    // The number is set before the trigger, so that the transition it sets off can already choose
    // by it.
    if (!slaveParameterSelect.empty()) _fishAnimator->setInteger(slaveParameterSelect, animIndex);
    _fishAnimator->setTrigger(slaveTriggerName);
}

void FishingLure::onUpdate() {
    if (_currState == LureState::CaughtIdle) {
        updateFlailing();
        // At 20 degrees a second, a frame of 0.05 seconds turns the lure by one degree, and a full
        // turn takes 18 seconds.
        if (rotateFish) node()->rotate(worldUp, rotationSpeed * Time::deltaTime());
    } else if (_currState == LureState::OutOfWater && _idleStarted) {
        beginHanging();
    }
}

void FishingLure::beginHanging() {
    // Leaving `OutOfWater` makes this run once per entry into a caught state, although
    // `_idleStarted` stays true.
    _currState = LureState::CaughtIdle;
    if (_caughtState) _caughtState->OnCaughtFishIsIdle();
    _flailTimer = randomRange(minIdleFlailTimeWait, maxIdleFlailTimeWait);
    // The lift may have been in slow motion.
    Time::timeScale = 1;
}

void FishingLure::updateFlailing() {
    // The order matters: the list of touches is read only once a touch has begun, and the
    // renderers are searched only when no flail is playing.
    const bool touched =
        Input::firstTouchBegan() && !_flailStarted && CheckCaughtFishTouched(Input::touches().front().position);
    _flailTimer -= Time::deltaTime();
    // The wait also runs down during a flail. With 0.01 seconds left, a frame of 0.02 brings it to
    // -0.01 and the fish flails.
    if (!touched && _flailTimer >= 0) return;
    _animator->setTrigger(FLAIL_TRIGGER_NAME);
    // A touch draws a new wait too, so a timed flail does not follow hard upon a touched one.
    _flailTimer = randomRange(minIdleFlailTimeWait, maxIdleFlailTimeWait);
}

bool FishingLure::CheckCaughtFishTouched(Vector2 screenPosition) const {
    if (!_fishAnimator) return false;
    return std::ranges::any_of(_fishAnimator->getComponentsInChildren<SkinnedMeshRenderer>(), [&](const auto& body) {
        const Bounds bounds = body->bounds();
        // A touch has no depth of its own, so it borrows that of the body's centre: with the
        // centre 4 units away, the touch is tested as a point 4 units away. The test is against
        // the bounding box, so a near miss of the visible body can count.
        const float depth = _camera->worldToScreen(bounds.center).z;
        return bounds.contains(_camera->screenToWorld({screenPosition, depth}));
    });
}

} // namespace tidelark
