// Makes a camera take part in the shared stack while it is enabled: as the base camera, or as one of the overlays.
#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace tidelark {

class Camera;
class Canvas;

class StackedCameraData : public Component {
public:
    struct CameraStackSettings {
        bool isMainBaseCamera = false;
        /// A base camera must turn this off, or it does not join at all.
        bool addToMainStack = true;
        bool isMain3DCamera = false;
        /// Lower overlays are drawn first.
        int stackDepth = 0;
        /// Its sorting order follows `stackDepth`, and so do the screen canvases inside it and those that sort
        /// themselves.
        Handle<Canvas> canvas;
    };

    /// The camera on this node.
    Handle<Camera> camera();

    void addCameraToStack();
    void removeCameraFromStack();
    /// Call it after changing `stackDepth`. Among cameras of equal depth this one moves to the end.
    void refresh();

    void onEnable() override { addCameraToStack(); }
    void onDisable() override { removeCameraFromStack(); }

    CameraStackSettings stackSettings;

private:
    DESCRIBED;
    void sortCanvas();

    Handle<Camera> _camera;
    /// The depth that the canvas was last sorted at.
    std::optional<int> _sortedAt;
};

} // namespace tidelark
