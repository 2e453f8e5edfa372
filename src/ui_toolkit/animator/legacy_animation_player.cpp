/*
 * Pairs each state of a control with a clip and a sound, and sends both through one play method.
 */
#include "ui_toolkit/animator/legacy_animation_player.h"

#include "engine/animation/animation_clip.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(LegacyAnimationPlayer::StartState, StartOff, AutoOn, StartOn);

DESCRIBE(LegacyAnimationPlayer, Component) {
    FIELDS(startBehavior, animationComponent, off, on, turnOn, turnOff, press, release, refresh, toggle, aux1, aux2,
           aux3, audioStateManager);
    METHODS(PlayOff, PlayOn, PlayTurnOn, PlayTurnOff, PlayRefresh, PlayPress, PlayRelease, PlayToggleOn, PlayToggleOff,
            PlayAux1, PlayAux2, PlayAux3);
}

void LegacyAnimationPlayer::onEnable() {
    // AutoOn plays the turning-on clip with its enter sound, while the other two go to a resting
    // clip in silence. This happens at every enabling, not just the first.
    if (startBehavior == StartState::AutoOn) PlayTurnOn();
    else play(startBehavior == StartState::StartOn ? on : off);
}

void LegacyAnimationPlayer::play(const Ref<AnimationClip>& clip, std::optional<PlayStates> sound, float speed) {
    // Looked up when something is first played, and kept for later plays.
    if (!animationComponent) animationComponent = getComponent<ClipPlayer>();
    if (clip) animationComponent->play(clip, speed);
    if (sound && audioStateManager) audioStateManager->PlayState(*sound);
}

void LegacyAnimationPlayer::playToggle(float speed) {
    if (toggle) play(toggle, PlayStates::toggle, speed);
}

} // namespace tidelark
