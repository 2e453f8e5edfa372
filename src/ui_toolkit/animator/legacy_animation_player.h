// Plays a control's clips on a ClipPlayer, each with its interface sound. A missing clip still makes its sound.
#pragma once

#include "engine/animation/clip_player.h"
#include "ui_toolkit/audio/audio_state_manager.h"

namespace tidelark {

class LegacyAnimationPlayer : public Component {
public:
    enum class StartState { StartOff, AutoOn, StartOn };

    StartState startBehavior = StartState::StartOff;
    /// That of its node, unless another is named.
    Handle<ClipPlayer> animationComponent;
    Ref<AnimationClip> off, on, turnOn, turnOff, press, release, refresh, toggle, aux1, aux2, aux3;
    Handle<AudioStateManager> audioStateManager;

    void PlayOff() { play(off); }
    void PlayOn() { play(on); }
    void PlayTurnOn() { play(turnOn, PlayStates::enter); }
    void PlayTurnOff() { play(turnOff, PlayStates::exit); }
    void PlayRefresh() { play(refresh, PlayStates::refresh); }
    void PlayPress() { play(press, PlayStates::press); }
    void PlayRelease() { play(release, PlayStates::release); }
    void PlayAux1() { play(aux1, PlayStates::custom1); }
    void PlayAux2() { play(aux2, PlayStates::custom2); }
    void PlayAux3() { play(aux3, PlayStates::custom3); }
    /// The one clip forwards and backwards; silent without it.
    void PlayToggleOn() { playToggle(1); }
    void PlayToggleOff() { playToggle(-1); }

    void onEnable() override;

private:
    void play(const Ref<AnimationClip>& clip, std::optional<PlayStates> sound = {}, float speed = 1);
    void playToggle(float speed);
};

} // namespace tidelark
