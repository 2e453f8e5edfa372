/*
 * Polls the particle count at each update and compares it with the count kept from the one before,
 * so only the net change is heard.
 */
#include "engine/describe/describe.h"
#include "engine/render/particles/particle_system.h"
#include "platform/log.h"
#include "ui_toolkit/audio/animation_audio_player.h"

namespace tidelark {

/// Plays one sound when the particle system on its node gains particles, and another when it loses some.
class ParticleAnimationAudioPlayer : public Component {
public:
    Handle<AnimationAudioPlayer> enterSoundPlayer, exitSoundPlayer;

    void onStart() override {
        _particles = getComponent<ParticleSystem>();
        if (!_particles) logError("ParticleAudioPlayer: Missing ParticleSystem");
    }

    void onUpdate() override {
        if (!_particles) return;
        const int count = _particles->particleCount();
        // Going from 5 particles to 7 plays one enter sound, not two. If two vanish and two appear
        // between updates, the counts are equal and nothing plays.
        if (count < currentParticleCount && exitSoundPlayer) exitSoundPlayer->playClip();
        if (count > currentParticleCount && enterSoundPlayer) enterSoundPlayer->playClip();
        currentParticleCount = count;
    }

private:
    Handle<ParticleSystem> _particles;
    int currentParticleCount = 0;
};

DESCRIBE(ParticleAnimationAudioPlayer, Component) {
    FIELDS(enterSoundPlayer, exitSoundPlayer);
}

} // namespace tidelark
