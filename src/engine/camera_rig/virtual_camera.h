// A shot that the CameraRig can cut or blend to: its node's pose and a lens. A Composer on the same node aims it.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tidelark {

class VirtualCamera;

struct CameraChange {
    Handle<VirtualCamera> to;
    /// Empty for the first camera, and when the last one was destroyed.
    Handle<VirtualCamera> from;
};

struct Shot {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    /// Vertical, in degrees.
    float fieldOfView = 60;
};

class VirtualCamera : public Component {
public:
    /// Vertical, in degrees.
    float fieldOfView = 60;
    Handle<Node> lookAt;
    /// Raised when the blend to this camera begins.
    Event<CameraChange> onCameraLive;

    int priority() const { return _priority; }
    /// The highest is live. Of equals, the one that was last enabled or given its priority.
    void setPriority(int priority);
    bool outranks(const VirtualCamera& other) const;

    /// Lets the composer aim and zoom. `aspect` is the picture's width over its height.
    void compose(float aspect, float seconds);
    Shot shot() const;

    void onEnable() override;

private:
    DESCRIBED;

    int _priority = 0;
    std::uint64_t _claim = 0;
    /// A group composer's zoom, which leaves `fieldOfView` as authored.
    std::optional<float> _composedFieldOfView;
};

} // namespace tidelark
