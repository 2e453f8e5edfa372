// The simplest bird: it circles a point by a fixed angle each frame.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tidelark {

class BirdAnimation : public Component {
public:
    /// A larger speed gives a slower circle.
    float speedMin = 0;
    float speedMax = 0;
    float speed = 0;
    Vector3 CenterOfPath;

    static Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles);

    void onStart() override;
    void onUpdate() override;

private:
    float _direction = 1;
};

} // namespace tidelark
