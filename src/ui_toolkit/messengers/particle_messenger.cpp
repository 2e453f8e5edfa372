/*
 * Plays or stops a list of particle systems together, passing over empty handles.
 */
#include "ui_toolkit/messengers/particle_messenger.h"

#include "engine/describe/describe.h"
#include "engine/render/particles/particle_system.h"

namespace tidelark {

DESCRIBE(ParticleMessenger, Component) {
    FIELD(particles);
    METHODS(PlayNow, StopNow);
}

void ParticleMessenger::PlayNow() {
    // Every listed system is stopped before the first is started, so those already playing begin
    // again.
    StopNow();
    for (const auto& system : particles)
        if (system) system->play();
}

void ParticleMessenger::StopNow() {
    for (const auto& system : particles)
        if (system) system->stop();
}

} // namespace tidelark
