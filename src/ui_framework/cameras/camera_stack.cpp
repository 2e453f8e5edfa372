/*
 * Keeps the base cameras in a list and the overlays in a sorted map, and rewrites the current
 * base's overlay list from that map when either changes what it should hold. With no base
 * registered, the fallback takes that role. Clear flags and background color are shared: the first
 * base to register sets them for the fallback too, and later ones adopt them.
 */
#include "ui_framework/cameras/camera_stack.h"

#include "engine/describe/describe.h"
#include "engine/scene/node.h"

namespace tidelark {

DESCRIBE(CameraStack, Component) {}

void CameraStack::addBaseCamera(const Handle<StackedCameraData>& data) {
    const Handle<Camera> camera = data->camera();
    if (baseCameras.empty()) {
        setBaseCameraClearFlags(camera->clearFlags);
        setBaseCameraBackgroundColor(camera->backgroundColor);
    } else {
        camera->clearFlags = _baseCameraClearFlags;
        camera->backgroundColor = _baseCameraBackgroundColor;
    }

    // Registering a camera again moves it to the end, so it becomes current without a second
    // entry.
    std::erase(baseCameras, data);
    // With the list empty this is the fallback. Whoever carried the overlays must drop them, as
    // updateStack only rewrites the new current base.
    if (const auto previous = currentBase()) previous->overlays.clear();
    if (baseCameras.empty() && baseCameraFallback) baseCameraFallback->node()->setActive(false);
    baseCameras.push_back(data);
    note3DCamera(data);
    updateStack();
}

void CameraStack::removeBaseCamera(const Handle<StackedCameraData>& data) {
    // Read before the erase, since only the loss of the current base moves the overlays to another
    // camera.
    const bool wasCurrent = !baseCameras.empty() && baseCameras.back() == data;
    std::erase(baseCameras, data);
    std::erase(main3DCameras, data);
    if (!wasCurrent) return;
    if (baseCameras.empty() && baseCameraFallback) baseCameraFallback->node()->setActive(true);
    updateStack();
}

void CameraStack::addCameraToStack(const Handle<StackedCameraData>& data) {
    if (!cameraStackSet.insert(data->camera()).second) return;
    // Joining at depths 5, 0 and 5 gives the keys (5,0), (0,1) and (5,2), which sort as (0,1),
    // (5,0), (5,2).
    sortedCameraStack[{data->stackSettings.stackDepth, nextCameraStackIdx++}] = data->camera();
    note3DCamera(data);
    updateStack();
}

void CameraStack::removeCameraFromStack(const Handle<StackedCameraData>& data) {
    const Handle<Camera> camera = data->camera();
    if (cameraStackSet.erase(camera) == 0) return;
    // Searched by camera and not by key, because the depth in the settings may have changed since
    // it joined.
    std::erase_if(sortedCameraStack, [&](const auto& entry) { return entry.second == camera; });
    std::erase(main3DCameras, data);
    updateStack();
}

void CameraStack::setBaseCameraFallback(const Handle<StackedCameraData>& data) {
    baseCameraFallback = data;
    data->node()->setActive(baseCameras.empty());
}

void CameraStack::updateStack() {
    const Handle<Camera> base = currentBase();
    if (!base) return;
    base->overlays.clear();
    for (const auto& [key, camera] : sortedCameraStack) base->overlays.push_back(camera);
}

void CameraStack::setBaseCameraClearFlags(CameraClear flags) {
    _baseCameraClearFlags = flags;
    for (const auto& camera : allBases()) camera->clearFlags = flags;
}

void CameraStack::setBaseCameraBackgroundColor(Color color) {
    _baseCameraBackgroundColor = color;
    for (const auto& camera : allBases()) camera->backgroundColor = color;
}

Handle<Camera> CameraStack::tryGet3DCamera() const {
    const auto data = tryGet3DCameraData();
    return data ? data->camera() : nullptr;
}

Handle<StackedCameraData> CameraStack::tryGet3DCameraData() const {
    return main3DCameras.empty() ? nullptr : main3DCameras.back();
}

Handle<Camera> CameraStack::currentBase() const {
    const auto& data = baseCameras.empty() ? baseCameraFallback : baseCameras.back();
    return data ? data->camera() : nullptr;
}

std::vector<Handle<Camera>> CameraStack::allBases() const {
    std::vector<Handle<Camera>> cameras;
    cameras.reserve(baseCameras.size() + 1);
    for (const auto& data : baseCameras) cameras.push_back(data->camera());
    if (baseCameraFallback) cameras.push_back(baseCameraFallback->camera());
    return cameras;
}

void CameraStack::note3DCamera(const Handle<StackedCameraData>& data) {
    // Erased first, so that a camera noted again counts as the latest, and one no longer marked
    // drops out.
    std::erase(main3DCameras, data);
    if (data->stackSettings.isMain3DCamera) main3DCameras.push_back(data);
}

} // namespace tidelark
