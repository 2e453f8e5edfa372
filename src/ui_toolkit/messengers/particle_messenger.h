// Starts and stops several particle systems with one wired call.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class ParticleSystem;

class ParticleMessenger : public Component {
public:
    std::vector<Handle<ParticleSystem>> particles;

    /// Restarts those that are playing.
    void PlayNow();
    /// Live particles finish.
    void StopNow();
};

} // namespace tidelark
