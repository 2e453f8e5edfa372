// Keeps the overlay cameras in order of depth, and hands them to whichever base camera is current.
#pragma once

#include "engine/render/camera.h"
#include "ui_framework/cameras/stacked_camera_data.h"

#include <map>
#include <unordered_set>

namespace tidelark {

class CameraStack : public Component {
public:
    void addBaseCamera(const Handle<StackedCameraData>& data);
    void removeBaseCamera(const Handle<StackedCameraData>& data);
    void addCameraToStack(const Handle<StackedCameraData>& data);
    void removeCameraFromStack(const Handle<StackedCameraData>& data);
    /// The fallback is active, and carries the overlays, while no base camera is registered.
    void setBaseCameraFallback(const Handle<StackedCameraData>& data);
    void updateStack();

    // Shared by every base camera and the fallback.
    CameraClear baseCameraClearFlags() const { return _baseCameraClearFlags; }
    void setBaseCameraClearFlags(CameraClear flags);
    Color baseCameraBackgroundColor() const { return _baseCameraBackgroundColor; }
    void setBaseCameraBackgroundColor(Color color);

    /// The latest camera marked `isMain3DCamera` that is still in the stack, or none.
    Handle<Camera> tryGet3DCamera() const;
    Handle<StackedCameraData> tryGet3DCameraData() const;

private:
    /// The depth, then the order of joining.
    using CameraStackKey = std::pair<int, int>;
    using CameraStackKeyComparer = std::less<CameraStackKey>;

    Handle<Camera> currentBase() const;
    std::vector<Handle<Camera>> allBases() const;
    void note3DCamera(const Handle<StackedCameraData>& data);

    /// The last one is current.
    std::vector<Handle<StackedCameraData>> baseCameras;
    Handle<StackedCameraData> baseCameraFallback;
    std::map<CameraStackKey, Handle<Camera>, CameraStackKeyComparer> sortedCameraStack;
    std::unordered_set<Handle<Camera>> cameraStackSet;
    int nextCameraStackIdx = 0;
    std::vector<Handle<StackedCameraData>> main3DCameras;
    CameraClear _baseCameraClearFlags = CameraClear::SolidColor;
    Color _baseCameraBackgroundColor;
};

} // namespace tidelark
