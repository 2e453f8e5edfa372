// Lets cameras whose picture changes slowly draw less often than the game.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class Camera;

class CameraRenderRateLimiter : public Component {
public:
    /// If it is set at the start, the cameras are switched off and draw only when told to.
    bool active = false;
    std::vector<Handle<Camera>> cameras;
    /// Read at the start only.
    int framesPerSecond = 30;

    void SetActive(bool requestedActiveState) { active = requestedActiveState; }
    /// Ignores what is outside 0 to 100.
    void SetFramesPerSecond(int requestedFramesPerSecond);
    void AddCamera(Handle<Camera> addedCamera) { cameras.push_back(std::move(addedCamera)); }
    void RemoveCamera(Handle<Camera> cameraToRemove);

    void onStart() override;
    void onUpdate() override;

private:
    float elapsedTime = 0;
    float frameInterval = 0;
};

} // namespace tidelark
