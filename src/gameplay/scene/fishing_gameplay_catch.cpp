// The gameplay controller from the moment a fish gives up.
#include "engine/animation/animator.h"
#include "engine/async/waits.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/line/fishing_line.h"
#include "gameplay/lure/fishing_lure.h"
#include "gameplay/rod/rod_controller.h"
#include "gameplay/scene/fishing_gameplay_controller.h"
#include "gameplay/states/bite_state.h"
#include "gameplay/states/duel/duel_states.h"
#include "gameplay/water_plane.h"

namespace tidelark {

// A fish whose size is not set does not count as a jumbo.
bool FishingGameplayController::isJumboOnLine() {
    const auto& fishSize = FishingGameManager::instance()->fishSize;
    return fishSize && fishSize->size == FishSizeSO::Size::Jumbo;
}

// Takes effect through onUpdate: while the rod state is Reeling, the flag hides the rod and moves
// the fisherman a step each frame, counted from zero again.
void FishingGameplayController::startJumboWalk() {
    _stepForwardDist = 0;
    _isJumbo = true;
}

void FishingGameplayController::enterCaughtState(const Handle<GameState>& fromState, const Handle<GameState>& toState) {
    const auto bite = as<BiteState>(fromState);
    // The gradual walk starts when a fish gives up. An instant catch or one in a duel has not left
    // time for it, so a jumbo's whole distance is covered in one move below.
    const bool hadNoTimeToWalk = (bite && bite->instantCatch) || is<DuelFishCaughtState>(toState);
    if (hadNoTimeToWalk) {
        _isJumbo = isJumboOnLine();
        if (_isJumbo) {
            fisherman->translate(startingForward() * castMoveForwardDist, Space::World);
            rodTransform->hide();
        }
    }
    LiftFishOutOfWater();
}

void FishingGameplayController::LiftFishOutOfWater() {
    const auto game = FishingGameManager::instance();
    // A cast tween that is still running would move the lure against holdCatch.
    _castTween.kill();
    SetRodState(RodState::LiftingFish);
    if (game->fishSize) raiseSizeEvent(game->fishSize->size);
    OnFishOutOfWater();
    SyncLureAndFishAnimation();
    // The fish hangs from the lure's hook from here on, so it goes along when the lure is placed
    // at the rod tip.
    SetFishOnHook(fish->node(), true);
    // Not awaited: the event below goes out without waiting for the frame that this routine lets
    // pass.
    placeLureForCatch(GetRodTipPosition());
    game->OnFishOutOfWater(waterCrossing(GetRodTipPosition(), _leaveWaterPosition));
}

void FishingGameplayController::SyncLureAndFishAnimation() {
    // Inactive nodes are searched too, so the animator is found even if the fish model is not
    // shown at this moment.
    if (const auto lure = lureTransform->getComponent<FishingLure>())
        lure->SetFishAnimator(fish->fishContainer->getComponentInChildren<Animator>(Include::Inactive));
}

// Letting go keeps the world pose, so the fish stays where it is. Hooking sets a zero offset and
// the identity rotation, w first, so the fish snaps onto the hook joint.
void FishingGameplayController::SetFishOnHook(const Handle<Node>& fishTransform, bool onHook) const {
    if (!onHook) return fishTransform->setParent({}, KeepPose::World);
    fishTransform->setParent(_lureHookTransform);
    fishTransform->setLocalPosition({});
    fishTransform->setLocalRotation({1, 0, 0, 0});
}

/// The lure's clip starts out in the water. Until it has been applied, the line's end stays where it is.
Routine FishingGameplayController::placeLureForCatch(Vector3 rodTipPosition) {
    lureTransform->setPosition(rodTipPosition);
    // Turns the lure level towards the place where the fish leaves the water, whatever the height
    // of the rod tip.
    lureTransform->setForward(flattened(_leaveWaterPosition - rodTipPosition));
    _holdLineEndPosition = true;
    co_await nextFrame();
    _holdLineEndPosition = false;
}

// Pins the lure to the rod tip each frame and runs the line to the lure's own line joint. That
// joint moves with the lure's clip, so the length is measured anew each time.
void FishingGameplayController::holdCatch() const {
    lureTransform->setPosition(GetRodTipPosition());
    if (_holdLineEndPosition) return;
    fishingLine->lineLength =
        glm::distance(GetRodTipPosition(), _lureLineTransform->position()) * lineTensionModifierCatch;
    fishingLine->SetLineEndPoint(_lureLineTransform->position());
}

void FishingGameplayController::raiseSizeEvent(FishSizeSO::Size size) const {
    switch (size) {
    case FishSizeSO::Size::Small: return OnFishCaughtSmall();
    case FishSizeSO::Size::Medium: return OnFishCaughtMedium();
    case FishSizeSO::Size::Large: return OnFishCaughtLarge();
    case FishSizeSO::Size::Jumbo: return OnFishCaughtJumbo();
    }
}

void FishingGameplayController::handleMultiCatchSwitch(const Ref<FishSizeSO>& priorSize,
                                                       const Ref<FishSizeSO>& nextSize) {
    if (!nextSize) return;
    // Between two fish of one size the stance already fits and only the camera is reframed. A
    // missing prior size counts as a change.
    if (priorSize && priorSize->size == nextSize->size) return OnReframeFishCamera();
    SetUpFishermanAndRod(nextSize->size);
    raiseSizeEvent(nextSize->size);
}

// Both poses are set from the starting position, so repeated switches do not add up. With a
// castMoveForwardDist of 1.5, a jumbo puts the fisherman 3 along the starting direction and hides
// the rod, while other sizes put him 1.5 along the world's forward axis.
void FishingGameplayController::SetUpFishermanAndRod(FishSizeSO::Size size) const {
    const bool jumbo = size == FishSizeSO::Size::Jumbo;
    rodController->node()->setActive(!jumbo);
    fisherman->setRotation(_startingRotation);
    fisherman->setPosition(_startingPos + (jumbo ? startingForward() * 2.0f : worldForward) * castMoveForwardDist);
}

} // namespace tidelark
