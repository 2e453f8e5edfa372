/*
 * Gives each state that has clips its own player and switches between them. `PlayState` stores the
 * state, and `OnStateChanged` plays the matching player and fades out the rest. Animators reach
 * the same path through a behaviour attached to their states.
 */
#include "ui_toolkit/audio/audio_state_manager.h"

#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "engine/describe/describe.h"
#include "engine/scene/node.h"

namespace tidelark {

/// Plays a state of the manager on the animator's node whenever an animator state is entered.
class AudioStateBehaviour : public StateBehaviour {
public:
    PlayStates state = PlayStates::mute;

    void onStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        if (const auto manager = animator.getComponent<AudioStateManager>()) manager->PlayState(state);
    }
};

DESCRIBE_ENUM(PlayStates, mute, enter, exit, idle, press, release, refresh, toggle, custom1, custom2, custom3);

DESCRIBE(AudioStateBehaviour, StateBehaviour) {
    FIELD(state);
}

DESCRIBE(AudioStateManager, Component) {
    FIELDS(enter, exit, idle, press, release, refresh, toggle, custom1, custom2, custom3);
    METHODS(PlayEnter, PlayExit, PlayIdle, PlayPress, PlayRelease, PlayRefresh, PlayToggle);
    METHODS(PlayCustom1, PlayCustom2, PlayCustom3, PlayState, OnStateChanged);
}

void AudioStateManager::onCreate() {
    size_t state = size_t(PlayStates::enter);
    // The order must match `PlayStates` from `enter` on, because the slot number is only counted
    // up: `exit` comes second and lands in slot 2. States without clips keep an empty slot.
    for (const auto* sound :
         {&enter, &exit, &idle, &press, &release, &refresh, &toggle, &custom1, &custom2, &custom3}) {
        if (!sound->audioClips.empty()) _livePlayers[state] = node()->addComponent<AnimationAudioPlayer>(*sound);
        ++state;
    }
}

void AudioStateManager::PlayState(PlayStates newState) {
    _playState = newState;
    OnStateChanged();
}

void AudioStateManager::OnStateChanged() {
    if (size_t(_playState) >= _livePlayers.size()) return;
    const auto& current = _livePlayers[size_t(_playState)];
    // For `mute` the slot is empty, so nothing plays and the loop below fades out every player.
    if (current) current->playClip();
    for (const auto& player : _livePlayers)
        if (player && player != current) player->fadeOut();
}

} // namespace tidelark
