// One sound for each state of a control or a panel. Entering a state plays its sound and fades the others out.
//
//     AudioStateManager: {press: {audioClips: sfx_press}}
#pragma once

#include "ui_toolkit/audio/animation_audio_player.h"

#include <array>

namespace tidelark {

enum class PlayStates { mute, enter, exit, idle, press, release, refresh, toggle, custom1, custom2, custom3 };

class AudioStateManager : public Component {
public:
    /// Each that has clips becomes a live player at creation.
    AudioPlayerSettings enter, exit, idle, press, release, refresh, toggle, custom1, custom2, custom3;

    PlayStates playState() const { return _playState; }
    void PlayState(PlayStates newState);
    void OnStateChanged();

    void PlayEnter() { PlayState(PlayStates::enter); }
    void PlayExit() { PlayState(PlayStates::exit); }
    void PlayIdle() { PlayState(PlayStates::idle); }
    void PlayPress() { PlayState(PlayStates::press); }
    void PlayRelease() { PlayState(PlayStates::release); }
    void PlayRefresh() { PlayState(PlayStates::refresh); }
    void PlayToggle() { PlayState(PlayStates::toggle); }
    void PlayCustom1() { PlayState(PlayStates::custom1); }
    void PlayCustom2() { PlayState(PlayStates::custom2); }
    void PlayCustom3() { PlayState(PlayStates::custom3); }

    void onCreate() override;

private:
    PlayStates _playState = PlayStates::mute;
    /// By state; `mute` has none.
    std::array<Handle<AnimationAudioPlayer>, size_t(PlayStates::custom3) + 1> _livePlayers;
};

} // namespace tidelark
