// Owns the camera stack, and the fallback base camera that carries the screens before there is a fishing scene.
// The boot scene holds one.
#pragma once

#include "core/startup/scene_object_singleton.h"
#include "ui_framework/cameras/camera_stack.h"

namespace tidelark {

class CameraManager : public SceneObjectSingleton<CameraManager> {
public:
    const Handle<CameraStack>& cameraStack() const { return _cameraStack; }

    void addBaseCamera(const Handle<StackedCameraData>& data) { _cameraStack->addBaseCamera(data); }
    void removeBaseCamera(const Handle<StackedCameraData>& data) { _cameraStack->removeBaseCamera(data); }
    void addCameraToMainStack(const Handle<StackedCameraData>& data) { _cameraStack->addCameraToStack(data); }
    void removeCameraFromMainStack(const Handle<StackedCameraData>& data) { _cameraStack->removeCameraFromStack(data); }
    Handle<Camera> tryGet3DCamera() const { return _cameraStack->tryGet3DCamera(); }
    Handle<StackedCameraData> tryGet3DCameraData() const { return _cameraStack->tryGet3DCameraData(); }

    // These change how the fallback camera clears, and no other.
    void setSkybox(const Ref<Material>& material);
    void clearSkybox();
    void setClearColor(Color color);

    void onCreate() override;
    void onDestroy() override;

private:
    Handle<Camera> baseCamera;
    Handle<CameraStack> _cameraStack;
};

} // namespace tidelark
