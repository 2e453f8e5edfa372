/*
 * Starts and stops particle systems, and sets their shape sprite or emission rate. The two players
 * compare a flag with its last seen value at every update, so they act on a change and not on
 * every frame. The list-based components go through setPlaying(), which skips unset handles.
 */
#include "ui_toolkit/visuals/particle_helpers.h"

#include "engine/describe/describe.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/graphics/image.h"

namespace tidelark {

DESCRIBE(AnimationParticlePlayer, Component) {
    FIELD(play);
}

DESCRIBE(AnimationParticlePlayer2, Component) {
    FIELDS(particles, play, onPlay, onStop);
    METHODS(PlayNow, StopNow);
}

DESCRIBE(ParticleController, Component) {
    FIELD(particles);
    METHOD(PlayParticles);
}

DESCRIBE(ParticleShapeSpriteSetter, Component) {
    FIELDS(image, particles);
}
DESCRIBE(ParticleEmmisionRateSetter, Component) {
    METHOD(SetEmissionRate);
}

namespace {

void setPlaying(const std::vector<Handle<ParticleSystem>>& systems, bool playing) {
    for (const auto& system : systems) {
        if (!system) continue;
        if (playing) system->play();
        else system->stop();
    }
}

} // namespace

void AnimationParticlePlayer::onUpdate() {
    if (play != prevPlayState) apply();
}

void AnimationParticlePlayer::apply() {
    // Creation comes here too, so a system whose flag starts false is stopped explicitly.
    prevPlayState = play;
    const auto particles = getComponent<ParticleSystem>();
    if (play) particles->restart();
    else particles->stop();
}

void AnimationParticlePlayer2::onUpdate() {
    // The new value is stored as the old one is compared, so one change leads to one call.
    if (std::exchange(prevPlayState, play) == play) return;
    if (play) PlayNow();
    else StopNow();
}

void AnimationParticlePlayer2::PlayNow() {
    // Listeners are told before the systems start.
    onPlay();
    setPlaying(particles, true);
}

void AnimationParticlePlayer2::StopNow() {
    onStop();
    setPlaying(particles, false);
}

void ParticleController::PlayParticles(bool value) {
    setPlaying(particles, value);
}

void ParticleShapeSpriteSetter::onCreate() {
    // Read once, so a sprite the image gets later isn't followed.
    particles->shape.sprite = image->sprite();
}

void ParticleEmmisionRateSetter::SetEmissionRate(int newValue) {
    getComponent<ParticleSystem>()->emission.rateOverTime = float(newValue);
}

} // namespace tidelark
