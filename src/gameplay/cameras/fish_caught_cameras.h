// The two cameras that show a caught fish. Each sits beside a virtual camera and its composer, and lets the composer
// follow the fish only until it has come to rest. They connect themselves to the notices that they need.
#pragma once

#include "engine/camera_rig/composer.h"

namespace tidelark {

class Camera;
class GameState;
class ICaughtState;

/// Zooms so that a fish of any length fills the picture.
class FishCaughtCamera : public Component {
public:
    Handle<Node> fishContainer;
    float minimumFOV = 18, maximumFOV = 110;
    float zoomTime = 3;
    float defaultCameraDistance = 1.1f;

    void onStart() override;

private:
    void handleStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState);
    void OnCameraLive(const CameraChange& change);
    void OnMultiCatchSwitched();
    /// Points the composer at the fish's middle, and returns the field of view that frames it.
    float aimAtFish();
    void setDamping(Vector2 seconds) const;
    bool isTargetCentred() const;
    Routine zoomIn();
    Routine snapToFish();

    Handle<VirtualCamera> _vCam;
    Handle<Composer> _composer;
    Handle<Camera> _camera;
    Handle<ICaughtState> _caughtState;
    // As the template has them.
    float _fovStart = 0;
    float _verticalScreenOffset = 0;
    Vector2 _damping{0};
};

class FishCaughtJumboCamera : public Component {
public:
    void onStart() override;

private:
    void handleStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState);
    void OnCameraLive(const CameraChange& change);
    Routine followUntilSettled(Handle<ICaughtState> caughtState);

    Handle<VirtualCamera> _vCam;
    Handle<Composer> _composer;
};

} // namespace tidelark
