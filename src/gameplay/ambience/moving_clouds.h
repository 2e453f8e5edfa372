// Slowly turns the clouds of the `Skybox` on its node.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class MovingClouds : public Component {
public:
    /// Degrees a second.
    float speed = 0;

    void onUpdate() override;

private:
    float cloudRot = 0;
};

} // namespace tidelark
