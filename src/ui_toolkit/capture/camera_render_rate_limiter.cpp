/*
 * Renders a group of cameras on a timer. `onStart` turns the rate into an interval and switches
 * the cameras off, and `onUpdate` adds up frame time until the interval has passed.
 */
#include "ui_toolkit/capture/camera_render_rate_limiter.h"

#include "engine/describe/describe.h"
#include "engine/render/camera.h"
#include "engine/runtime/frame_time.h"

namespace tidelark {

DESCRIBE(CameraRenderRateLimiter, Component) {
    FIELDS(cameras, active, framesPerSecond);
    METHODS(SetActive, SetFramesPerSecond, AddCamera, RemoveCamera);
}

void CameraRenderRateLimiter::SetFramesPerSecond(int requestedFramesPerSecond) {
    if (requestedFramesPerSecond >= 0 && requestedFramesPerSecond <= 100) framesPerSecond = requestedFramesPerSecond;
}

void CameraRenderRateLimiter::RemoveCamera(Handle<Camera> cameraToRemove) {
    std::erase_if(cameras, [&](const Handle<Camera>& camera) { return !camera || camera == cameraToRemove; });
}

void CameraRenderRateLimiter::onStart() {
    std::erase(cameras, nullptr);
    // A rate of 0 gives an infinite interval, which the elapsed time never reaches, so nothing is
    // drawn.
    frameInterval = framesPerSecond > 0 ? 1 / float(framesPerSecond) : std::numeric_limits<float>::infinity();
    if (!active) return;
    for (const auto& camera : cameras) camera->disable();
}

void CameraRenderRateLimiter::onUpdate() {
    if (!active) return;
    elapsedTime += Time::deltaTime();
    if (elapsedTime < frameInterval) return;
    // Time beyond the interval is dropped: at a rate of 30, frames of 0.02 s draw every 0.04 s.
    elapsedTime = 0;
    for (const auto& camera : cameras)
        if (camera) camera->render();
}

} // namespace tidelark
