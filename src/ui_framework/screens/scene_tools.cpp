/*
 * Supports work on a single screen: at start the manager puts the loaded cameras on the camera
 * stack, and on update it has the state managers refresh their object lists. The handlers hold
 * settings and run nothing.
 */
#include "ui_framework/screens/scene_tools.h"

#include "engine/describe/describe.h"
#include "engine/render/camera.h"
#include "ui_framework/cameras/camera_stack.h"
#include "ui_framework/cameras/stacked_camera_data.h"
#include "ui_toolkit/states/scene_node_state_manager.h"

namespace tidelark {

DESCRIBE(UISceneEditorManager, Component) {
    FIELDS(baseCameraFallback, cameraStack);
    METHOD(stackCameras);
}

DESCRIBE(BaseSceneEditorHandler, Component) {
    FIELD(_disable);
}

DESCRIBE(GenericSceneEditorHandler, BaseSceneEditorHandler) {
    FIELD(editorScenesToLoad);
}

DESCRIBE(UISceneEditorHandler, BaseSceneEditorHandler) {
    FIELD(delayedActionDispatcherGO);
}

DESCRIBE(UISceneBootStrap, Component) {}

void UISceneEditorManager::stackCameras() const {
    cameraStack->setBaseCameraFallback(baseCameraFallback);
    for (const auto& data : findComponents<StackedCameraData>()) {
        // Already set as the fallback above, so it is not stacked as well.
        if (data == baseCameraFallback) continue;
        const bool isBase = data->camera()->type == CameraType::Base;
        // Each kind of camera heeds its own flag: a camera that is not a base one but has only
        // isMainBaseCamera set is left out.
        if (isBase && data->stackSettings.isMainBaseCamera) cameraStack->addBaseCamera(data);
        if (!isBase && data->stackSettings.addToMainStack) cameraStack->addCameraToStack(data);
    }
}

void UISceneEditorManager::onUpdate() {
    for (const auto& states : findComponents<SceneNodeStateManager>()) states->PopulateObjectListAndSetNames();
}

} // namespace tidelark
