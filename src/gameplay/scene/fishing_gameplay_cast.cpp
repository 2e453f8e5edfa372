// The gameplay controller from the wind-up to the end of the fight.
#include "core/device/haptics.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/runtime/frame_time.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/sequence.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/line/fishing_line.h"
#include "gameplay/rod/rod_controller.h"
#include "gameplay/scene/fishing_gameplay_controller.h"
#include "gameplay/scene/rod_animation.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/set_hook_state.h"
#include "gameplay/water_plane.h"
#include "services/player/client_settings.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"

namespace tidelark {

namespace {

/// A fish this many degrees to the side bends the rod all the way over.
constexpr float fullSideAngle = 30;

} // namespace

// Begins the wind-up. The Casting state is what lets CastLure go through later, and SetCastTarget
// fixes the target from where the fisherman faces now.
void FishingGameplayController::startCast() {
    // A trigger stays set until the animator uses it, so one left over from a failed cast could
    // end this wind-up.
    rodController->rodAnimator->resetTrigger(RodAnimation::castFailed);
    rodController->rodAnimator->setBool(RodAnimation::isCasting, true);
    OnCasting();
    fishingLine->SetLineEndPoint({});
    SetCastTarget();
    SetRodState(RodState::Casting);
    _leaveWaterPosition = {};
}

// Takes back the wind-up. In the Idle state the lure dangles again, and CastLure ignores a throw
// that still arrives.
void FishingGameplayController::failCast() {
    rodController->rodAnimator->setTrigger(RodAnimation::castFailed);
    rodController->rodAnimator->setBool(RodAnimation::isCasting, false);
    OnReady();
    fishingLine->SetLineEndPoint({});
    SetRodState(RodState::Idle);
}

// Finds the point in front of the rod tip where the fish will leave the water. Only the tip's
// heading turns the offset, so that its tilt in mid-swing does not matter, and worldForward puts
// the point one unit further out.
void FishingGameplayController::findLeaveWaterPosition() {
    const Handle<Node> tip = rodController->rodTip();
    const Quaternion level = lookRotation(flattened(tip->forward()));
    _leaveWaterPosition = tip->position() + level * (fish->leaveWaterAnimationOffset + worldForward);
    // For a jumbo the fisherman himself moves forward by this distance before the catch, so the
    // point moves out with him.
    if (isJumboOnLine()) _leaveWaterPosition += fisherman->forward() * castMoveForwardDist;
}

void FishingGameplayController::CastLure() {
    // The clip of a cast that was given up still reaches its throw as it fades out.
    if (_rodState != RodState::Casting) return;
    _castTween.kill();
    SetRodState(RodState::Cast);
    rodController->rodAnimator->setBool(RodAnimation::isCasting, false);
    rodController->rodAnimator->resetTrigger(RodAnimation::castSuccess);

    // There is a value here, because startCast sets the target before it enters the Casting state
    // checked above.
    const Vector3 target = _targetCast.value();
    // The inserts share one clock. The lure travels evenly over the water for 1 s, while its
    // height rises to 1 above the rod tip by 0.2 s, holds, and falls to 0 between 0.5 and 1.2 s.
    // The landing is reported then, and the lure sinks to the fish's depth until 2.2 s.
    _castTween = Sequence(this)
                     .insert(0, tweenPositionX(lureTransform, target.x, 1).ease(Ease::Linear))
                     .insert(0, tweenPositionZ(lureTransform, target.z, 1).ease(Ease::Linear))
                     .insert(0, tweenPositionY(lureTransform, GetRodTipPosition().y + 1, 0.2f).ease(Ease::OutCubic))
                     .insert(0.5f, tweenPositionY(lureTransform, 0, 0.7f).ease(Ease::InCubic))
                     .appendCallback(this, &FishingGameplayController::handleLureLanded)
                     .append(tweenPositionY(lureTransform, fish->initialFishDepth, 1).ease(Ease::Linear));
    // Raised at the throw. The hit on the water is reported separately by handleLureLanded.
    FishingGameManager::instance()->OnLureCast();
}

void FishingGameplayController::handleLureLanded() {
    OnCastHit();
    FishingGameManager::instance()->RaiseOnCastTargetHit(GetLurePosition(), false);
}

void FishingGameplayController::Hooked() {
    FishingGameManager::instance()->OnFishHooked();
}

void FishingGameplayController::handleFishStateChanged(FishBehaviour::FishState state) {
    if (state != FishBehaviour::FishState::biting) return;
    // After a re-cast the strike can come before the bite, which must not call it off.
    if (is<SetHookState>(GameStateManager::currentGameState())) return;
    SetRodState(RodState::LureInMouth);
    // The first pulse waits a random time too, just like those that vibrateForBite plans.
    _fishBiteHapticTime = randomRange(BITE_HAPTICS_WAIT_MIN, BITE_HAPTICS_WAIT_MAX);
}

// Walks until _stepForwardDist reaches castMoveForwardDist. The count is shared by the wind-up and
// the jumbo walk, so startJumboWalk has to zero it or the second walk would not happen. The last
// step can go over by less than one frame's movement.
void FishingGameplayController::MoveFishermanUpToWaterLine() {
    if (_stepForwardDist >= castMoveForwardDist) return;
    const float step = Time::deltaTime() * MOVE_UP_SPEED_M_PER_S;
    _stepForwardDist += step;
    // During the jumbo walk the fisherman also turns after the fish, so the walk keeps to the
    // starting direction instead of curving with him.
    fisherman->translate((_isJumbo ? startingForward() : fisherman->forward()) * step, Space::World);
}

// Here the lure follows the end of the line. In the other rod states it is the line's end that
// gets set.
void FishingGameplayController::dangleLure() const {
    lureTransform->setPosition(fishingLine->GetEndLinePosition());
    lureTransform->setUp(fishingLine->GetEndLineDirection());
}

void FishingGameplayController::stretchLineTo(Vector3 end, float tensionModifier) const {
    if (!_targetCast) return;
    const auto game = FishingGameManager::instance();
    const Vector3 shore = flattened(_leaveWaterPosition);
    // The curve turns the fish's health into a place between the shore and the cast target. With
    // the shore at 4, the target at 20 and a curve value of 0.25, the line meets the water at 8,
    // and the radius below is 4.
    game->lineWaterPosition = lerp(shore, *_targetCast, reelingDistanceCurve.evaluate(game->fishHealth));
    game->fishMovementRadius = glm::distance(shore, game->lineWaterPosition);
    // For a jumbo findLeaveWaterPosition puts the shore point this much further out, and the
    // radius gets the same distance added.
    if (_rodState == RodState::Reeling && isJumboOnLine()) game->fishMovementRadius += castMoveForwardDist;

    // Measured to the lure even if the line ends elsewhere, so the lure must be in place before
    // this call. A distance of 10 with a modifier of 1.1 gives a length of 11.
    fishingLine->lineLength = glm::distance(GetRodTipPosition(), GetLurePosition()) * tensionModifier;
    fishingLine->SetLineEndPoint(end);
}

void FishingGameplayController::animateReeling() const {
    const auto animator = rodController->rodAnimator;
    if (!animator) return;
    const auto game = FishingGameManager::instance();
    const Vector3 toLure = flattened(GetLurePosition() - rodTransform->position());
    const float angle = signedAngle(flattened(rodTransform->forward()), toLure, worldUp);
    // An angle of 15 degrees gives -0.5, and from 30 degrees on the value stays at -1.
    animator->setFloat(RodAnimation::side, clampTo(-angle / fullSideAngle, -1, 1));
    animator->setFloat(RodAnimation::tiredness, 1 - game->fishHealth);
    // The maximum comes first, so the reel slows as the tension grows: 0 gives the highest speed
    // and 1 the lowest.
    animator->setFloat(RodAnimation::reelSpeed, lerp(maxReelAnimationSpeed, minReelAnimationSpeed, game->lineTension));
}

void FishingGameplayController::vibrateForBite() {
    if (loggedInUser()->clientSettings->vibrationOff) return;
    _fishBiteHapticTime -= Time::deltaTime();
    if (_fishBiteHapticTime >= 0) return;
    constexpr void (IHaptics::* strengths[])() = {&IHaptics::PlayLight, &IHaptics::PlayMedium, &IHaptics::PlayHeavy};
    (HapticsFactory::instance().*strengths[randomRange(0, 3)])();
    _fishBiteHapticTime = randomRange(BITE_HAPTICS_WAIT_MIN, BITE_HAPTICS_WAIT_MAX);
}

} // namespace tidelark
