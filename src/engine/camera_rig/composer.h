// Components beside a VirtualCamera that turn it to keep its target at a place in the picture. Switched off, they
// leave it pointing where it is.
#pragma once

#include "engine/camera_rig/virtual_camera.h"

namespace tidelark {

class Composer : public Component {
public:
    /// Along the target's own axes.
    Vector3 trackedObjectOffset{0};
    /// From 0 to 1, counted from the left and from the top.
    float screenX = 0.5f, screenY = 0.5f;
    /// Seconds to catch up with the target; 0 follows it rigidly.
    float horizontalDamping = 0.5f, verticalDamping = 0.5f;

    virtual void compose(Shot& shot, const Node& target, float aspect, float seconds);

protected:
    void aim(Shot& shot, Vector3 point, float aspect, float seconds) const;
};

/// Also zooms, so that the TargetGroup on the camera's target fills a share of the picture.
class GroupComposer : public Composer {
public:
    /// Of the picture's narrower side.
    float framingSize = 0.8f;
    float zoomDamping = 0.5f;
    float minimumFieldOfView = 10, maximumFieldOfView = 100;

    void compose(Shot& shot, const Node& target, float aspect, float seconds) override;
    void onDisable() override { _fieldOfView.reset(); }

private:
    std::optional<float> _fieldOfView;
};

} // namespace tidelark
