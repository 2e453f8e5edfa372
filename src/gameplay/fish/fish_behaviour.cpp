/*
 * Turns changes of game state into what the fish does. handleStateChanged picks one reaction per
 * change; the reaction places the fish, sets its FishState and prepares the values that its
 * movement uses. The model comes separately, when a cast result arrives, and that can be before or
 * after the fish counts as caught. Both paths therefore end in refreshVisibility, which shows the
 * model only in the caught state.
 */
#include "gameplay/fish/fish_behaviour.h"

#include "core/startup/service_locator.h"
#include "engine/animation/animator.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/math/random.h"
#include "engine/render/particles/particle_system.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/fish/fish_model_helper.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/gameplay_info_provider.h"
#include "gameplay/rendering/models/fish_rendering_controller.h"
#include "gameplay/states/bite_state.h"
#include "gameplay/states/cast_state.h"
#include "gameplay/states/duel/duel_states.h"
#include "gameplay/states/fish_gave_up_state.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/got_away_state.h"
#include "gameplay/states/reel_state.h"
#include "gameplay/water_plane.h"
#include "services/player/fishing/cast_result.h"
#include "services/player/fishing/fish_service_api.h"

namespace tidelark {

DESCRIBE(FishBehaviour, Component) {
    FIELDS(wanderSpeedValues, fightSpeedValues, turnRateValues);
    FIELDS(minTimeToChangeDirectionValues, maxTimeToChangeDirectionValues);
    FIELDS(maxAngleToSideClose, initialFishDepth, leaveWaterAnimationOffset, fishContainer, OnFishDoneSwimming);
}

namespace {

// An empty list gives the fallback, so a list cleared in the scene's data still leaves a usable
// value.
float drawFrom(const std::vector<float>& values, float fallback) {
    return values.empty() ? fallback : Random::shared().pick(values);
}

// A duel whose time runs out in DuelReadyState has no fish on the line. From another state, the
// same DuelTimeUpState falls through to landsFishAtOnce.
bool leavesLineEmpty(const Handle<GameState>& from, const Handle<GameState>& to) {
    return is<GotAwayState>(to) || is<IReadyState>(to) || is<IMatchResults>(to) ||
           (is<DuelTimeUpState>(to) && is<DuelReadyState>(from));
}

// A solo catch counts here only when it comes straight from an instant bite. After FishGaveUpState
// the cast to BiteState gives null, so the fish is not put into the caught state by this change.
bool landsFishAtOnce(const Handle<GameState>& from, const Handle<GameState>& to) {
    const auto bite = as<BiteState>(from);
    return (bite && bite->instantCatch && is<ICaughtState>(to)) || is<DuelFishCaughtState>(to) ||
           is<DuelTimeUpState>(to) || is<DuelFishingTimeUpState>(to);
}

} // namespace

void FishBehaviour::onStart() {
    fishContainer->hide();
    // Connected before the check for the game manager, so state changes are heard even without
    // one; the cast events below are not.
    GameStateManager::OnGameStateChanged.connect(this, &FishBehaviour::handleStateChanged);
    const auto game = FishingGameManager::instance();
    if (!game) return;
    _fishingGameplayInfo = game->fishingGameplayInfo;
    game->OnCastResult.connect(this, &FishBehaviour::handleCastResult);
    game->OnCastTargetHit.connect(this, [this](Vector3 position, bool isSonar) {
        // A sonar hit is no place for the lure, so it must not move the point that the fish will
        // swim to.
        if (!isSonar) _fishTargetPoint = position;
    });
    game->OnGameplayExit.connect(this, [this] { SetFishState(FishState::wandering); });
}

float FishBehaviour::catchTimeLeft() const {
    return _reelState ? _reelState->GetCatchTimeLeft() : 0;
}

// Setting the current state again does nothing, so the game manager is told only of real changes.
void FishBehaviour::SetFishState(FishState state) {
    if (state == _fishState) return;
    _fishState = state;
    FishingGameManager::instance()->SetFishState(state);
    refreshVisibility();
}

void FishBehaviour::handleStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState) {
    // Null for any state but ReelState, which makes catchTimeLeft return 0 outside a fight.
    _reelState = as<ReelState>(toState);
    // Cancels a startWaterDrops that is still waiting for its frame; otherwise drops could start
    // after the fish has gone.
    if (is<ICaughtState>(fromState)) stopAllRoutines();

    if (_reelState) {
        beginFight();
    } else if (is<CastState>(toState)) {
        beginCast();
    } else if (const auto bite = as<BiteState>(toState)) {
        approachLure(bite->biteInstant);
    } else if (leavesLineEmpty(fromState, toState)) {
        SetFishState(FishState::default_state);
        stopWaterDrops();
    } else if (is<FishGaveUpState>(toState)) {
        giveUp();
    } else if (landsFishAtOnce(fromState, toState)) {
        leaveWater();
    }
}

// Each list is drawn on its own, so any minimum can meet any maximum. With the default lists the
// closest pair is 2.5 and 3.5, which still leaves a range; changed lists should keep every minimum
// below every maximum.
void FishBehaviour::SetFishBehaviorParameters() {
    currWanderSpeed = drawFrom(wanderSpeedValues, 2);
    currFightSpeed = drawFrom(fightSpeedValues, 4);
    currTurnRate = drawFrom(turnRateValues, 360);
    currMinTimeToChangeDirection = drawFrom(minTimeToChangeDirectionValues, 2);
    currMaxTimeToChangeDirection = drawFrom(maxTimeToChangeDirectionValues, 4);
}

void FishBehaviour::beginCast() {
    SetFishBehaviorParameters();
    _initialCastDirection = flattened(_fishingGameplayInfo->GetFishermanForward());
    _initialCastPosition = flattened(_fishingGameplayInfo->GetRodTipPosition());
}

void FishBehaviour::approachLure(bool biteInstant) {
    if (biteInstant) {
        node()->setLocalPosition(_fishTargetPoint);
        return SetFishState(FishState::biting);
    }
    // Starts the fish one unit below the target, up to two to either side and up to one along
    // negative z. The fixed -1 keeps the offset from being zero, so it can be normalized. An
    // offset of (0, -1, 0) gives the direction (0, 1, 0), straight up to the lure.
    const Vector3 offset{randomRange(-2.0f, 2.0f), -1, randomRange(-1.0f, 0.0f)};
    node()->setLocalPosition(_fishTargetPoint + offset);
    _fishDirection = normalized(-offset);
    SetFishState(FishState::curious);
}

void FishBehaviour::beginFight() {
    _currentFishPosition = node()->position();
    _swimLeft = randomValue() > 0.5f;
    _lastCatchTimeTotal = -1;
    SetFishState(FishState::fighting);
}

void FishBehaviour::giveUp() {
    SetFishState(FishState::givingup);
    // The glide starts from where the fight left the fish and has giveUpStateTime, 1.5, to run.
    _lastMovePosition = node()->position();
    node()->lookAt(_fishingGameplayInfo->GetFishOutOfWaterPosition());
    _giveUpTimeLeft = giveUpStateTime;
}

void FishBehaviour::leaveWater() {
    // Comes before the event, so that listeners find the fish already caught and its container
    // active.
    SetFishState(FishState::caught);
    OnFishDoneSwimming();
    startWaterDrops();
}

void FishBehaviour::handleCastResult() {
    UpdateFishModel();
    // The result can arrive after the fish was landed. The drops that leaveWater started then
    // belonged to the previous model or to none, so they are started again for this one.
    if (_fishState == FishState::caught) startWaterDrops();
}

void FishBehaviour::UpdateFishModel() {
    const auto result = FishingGameManager::instance()->GetCurrentCastResult();
    // The same kind of fish twice in a row keeps its loaded model.
    if (fish && fish->id == result->fishId) return;
    // Done while _waterDrops still points into the old model, which is cleared below.
    stopWaterDrops();
    fish = getService<FishServiceApi>()->getFish(result->fishId);
    const auto data = FishDataManager::instance()->GetFishFromAssetName(*fish);
    if (!data) return;

    FishModelHelper::clear(fishContainer);
    const Handle<Node> model = FishModelHelper::spawn(*data, fishContainer);
    // Active only for the lookups that follow, as the particle search does not ask for inactive
    // nodes; refreshVisibility then hides the model again unless the fish is caught.
    fishContainer->show();
    _fishAnimator = model->getComponentInChildren<Animator>(Include::Inactive);
    _waterDrops = model->getComponentInChildren<ParticleSystem>();
    const Handle<Node> hookJoint = model->findDescendant("C_HOOK_jnt");
    _fishHookLocation = hookJoint ? hookJoint : model;

    FishRenderingController::instance()->resetFishDisabledColor();
    FishRenderingController::instance()->setFishAboveWaterMaterial(fishContainer);
    refreshVisibility();
    // When the model arrives in a caught state, the lure and the new fish have to be brought into
    // step here, since the state was entered without this model.
    if (is<ICaughtState>(GameStateManager::currentGameState())) _fishingGameplayInfo->SyncLureAndFishAnimation();
}

void FishBehaviour::refreshVisibility() const {
    const bool isCaught = _fishState == FishState::caught;
    fishContainer->setActive(isCaught);
    if (_fishAnimator) _fishAnimator->setBool(FishModelHelper::SWIMMING_PARAMETER, !isCaught);
}

/// A frame late, when the fish has reached the hook: drops are left behind where they start.
Routine FishBehaviour::startWaterDrops() {
    co_await nextFrame();
    // Tested after the wait, because the model can change in between and may have no particle
    // system.
    if (_waterDrops) _waterDrops->play();
}

void FishBehaviour::stopWaterDrops() const {
    if (_waterDrops) _waterDrops->stop();
}

} // namespace tidelark
