#include "ui_framework/cameras/stacked_camera_data.h"

#include "engine/describe/describe.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "ui_framework/cameras/camera_manager.h"

namespace tidelark {

DESCRIBE(StackedCameraData::CameraStackSettings) {
    FIELDS(isMainBaseCamera, addToMainStack, isMain3DCamera, stackDepth, canvas);
}

DESCRIBE(StackedCameraData, Component) {
    FIELD_AS(_camera, "camera");
    FIELD(stackSettings);
    METHOD(refresh);
    METHOD_AS("setStackDepth", [](StackedCameraData& self, int depth) {
        if (std::exchange(self.stackSettings.stackDepth, depth) != depth && self.isActiveAndEnabled()) self.refresh();
    });
}

Handle<Camera> StackedCameraData::camera() {
    if (!_camera) _camera = getComponent<Camera>();
    return _camera;
}

void StackedCameraData::addCameraToStack() {
    if (camera()->type == CameraType::Base && stackSettings.addToMainStack) return;
    sortCanvas();

    const auto manager = CameraManager::instance();
    if (!manager) return;
    if (stackSettings.isMainBaseCamera) manager->addBaseCamera(this);
    else if (stackSettings.addToMainStack) manager->addCameraToMainStack(this);
}

// The orders of the canvases inside were chosen against the screen's first depth, such as a drop-down's just above
// its page: a screen that rises takes them along, or its own canvas would come over them. That holds too for one that
// sorts itself only later, as a tutorial's target does when it is pointed at. A world canvas keeps its order among the
// scene's renderers.
void StackedCameraData::sortCanvas() {
    const auto& canvas = stackSettings.canvas;
    if (!canvas) return;
    const int depth = stackSettings.stackDepth;
    if (const int shift = depth - _sortedAt.value_or(depth))
        for (const auto& inner : canvas->getComponentsInChildren<Canvas>(Include::Inactive))
            if (inner != canvas && (inner->overrideSorting || inner->mode == CanvasMode::Screen))
                inner->sortingOrder += shift;
    canvas->sortingOrder = depth;
    _sortedAt = depth;
}

void StackedCameraData::removeCameraFromStack() {
    const auto manager = CameraManager::instance();
    if (!manager) return;
    if (stackSettings.isMainBaseCamera) manager->removeBaseCamera(this);
    else if (stackSettings.addToMainStack) manager->removeCameraFromMainStack(this);
}

void StackedCameraData::refresh() {
    removeCameraFromStack();
    addCameraToStack();
}

} // namespace tidelark
