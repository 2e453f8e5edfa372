/*
 * Puts the camera stack on its own node, then instantiates a fallback camera that outlives scene
 * loads and hands it to that stack. The skybox and clear color setters write straight to the
 * fallback camera and the current render settings, so the clear values that the stack shares among
 * its cameras stay as they were.
 */
#include "ui_framework/cameras/camera_manager.h"

#include "engine/describe/describe.h"
#include "engine/render/rendering.h"
#include "engine/templates/instantiate.h"

namespace tidelark {

DESCRIBE(CameraManager, Component) {}

void CameraManager::onCreate() {
    SceneObjectSingleton::onCreate();
    _cameraStack = node()->addComponent<CameraStack>();

    const Handle<Node> fallback = instantiate("Templates/BaseCamera");
    fallback->name = "Base Camera Fallback";
    Scenes::keepAcrossLoads(fallback);
    baseCamera = fallback->getComponent<Camera>();
    _cameraStack->setBaseCameraFallback(fallback->getComponent<StackedCameraData>());
}

void CameraManager::onDestroy() {
    // The fallback was kept across loads, so it does not go with a scene and is destroyed here.
    if (baseCamera) baseCamera->node()->destroy();
    SceneObjectSingleton::onDestroy();
}

void CameraManager::setSkybox(const Ref<Material>& material) {
    baseCamera->clearFlags = CameraClear::Skybox;
    RenderSettings::current().skybox = material;
    RenderSettings::current().skyGround.reset();
}

void CameraManager::clearSkybox() {
    baseCamera->clearFlags = CameraClear::SolidColor;
    RenderSettings::current().skybox = nullptr;
    RenderSettings::current().skyGround.reset();
}

void CameraManager::setClearColor(Color color) {
    baseCamera->clearFlags = CameraClear::SolidColor;
    baseCamera->backgroundColor = color;
}

} // namespace tidelark
