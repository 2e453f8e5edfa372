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
    if (stackSettings.canvas) stackSettings.canvas->sortingOrder = stackSettings.stackDepth;

    const auto manager = CameraManager::instance();
    if (!manager) return;
    if (stackSettings.isMainBaseCamera) manager->addBaseCamera(this);
    else if (stackSettings.addToMainStack) manager->addCameraToMainStack(this);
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
