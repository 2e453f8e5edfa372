/*
 * Advances an angle by speed and frame time and hands it to the sky material as _CloudRotation
 * each frame; without a skybox or its material the angle stands still.
 */
#include "gameplay/ambience/moving_clouds.h"

#include "engine/describe/describe.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/runtime/frame_time.h"
#include "engine/scene/node.h"

namespace tidelark {

DESCRIBE(MovingClouds, Component) {
    FIELD(speed);
}

void MovingClouds::onUpdate() {
    static const ShaderProperty cloudRotationPropId("_CloudRotation");
    const auto sky = getComponent<Skybox>();
    if (!sky || !sky->material) return;
    cloudRot += speed * Time::deltaTime();
    // Wraps a full turn, so 360.5 becomes 0.5 and the angle does not keep growing.
    if (cloudRot > 360) cloudRot -= 360;
    sky->material->properties.setFloat(cloudRotationPropId, cloudRot);
}

} // namespace tidelark
