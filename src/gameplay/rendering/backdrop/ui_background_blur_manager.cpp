/*
 * Holds the requests that controllers post and the render pass serves, and remembers which cameras
 * carry a marker. A request is filled in and made active, posted, marked as served, and then
 * removed once the pass has gone through the list. All of this state is kept per thread, so
 * posting and rendering must share one.
 */
#include "gameplay/rendering/backdrop/ui_background_blur_manager.h"

#include "engine/describe/describe.h"
#include "engine/runtime/frame_system.h"

namespace tidelark {

DESCRIBE(BlurrableCamera, Component) {
    FIELD(depth);
}

namespace {
const FrameSystem blurRequestSystem(FramePhase::Render, nullptr, UIBackgroundBlurManager::reset);
}

UIBackgroundBlurManager::ScreenBlurRequest::ScreenBlurRequest(Ref<RenderTarget> renderTarget, int depth,
                                                              int blurIterations, float blurIntensity) {
    Update(std::move(renderTarget), depth, blurIterations, blurIntensity);
}

void UIBackgroundBlurManager::ScreenBlurRequest::Update(Ref<RenderTarget> target, int cameraDepth, int iterations,
                                                        float intensity) {
    renderTarget = std::move(target);
    // The size is copied from the target, which must therefore not be null.
    targetWidth = renderTarget->width();
    targetHeight = renderTarget->height();
    depth = cameraDepth;
    blurIterations = iterations;
    blurIntensity = intensity;
    active = true;
}

void UIBackgroundBlurManager::requestBlur(const Ref<ScreenBlurRequest>& request) {
    // Posting the same request twice before a draw leaves one entry, at the back of the list.
    // Served entries go as well.
    std::erase_if(blurRequests, [&](const auto& pending) {
        return !pending->active || pending->renderTarget == request->renderTarget;
    });
    blurRequests.push_back(request);
}

void UIBackgroundBlurManager::withdraw(const Ref<ScreenBlurRequest>& request) {
    *request = {};
    // The request is already blank here, which also lets go of its texture. One that was never
    // posted is simply not found.
    std::erase(blurRequests, request);
}

void UIBackgroundBlurManager::onTextureGrabsComplete() {
    // Requests that are still active wait for a camera of their depth.
    std::erase_if(blurRequests, [](const auto& request) { return !request->active; });
}

Handle<BlurrableCamera> UIBackgroundBlurManager::tryGetBlurrableCameraComponent(const Handle<const Camera>& camera) {
    if (const auto known = BlurrableCameraByCamera.find(camera); known != BlurrableCameraByCamera.end())
        return known->second;
    // An empty handle is not remembered. A marker added to a camera after it was found to have
    // none goes unnoticed until `reset`.
    if (!camera || NonBlurrableCameras.contains(camera)) return {};

    // Every screen brings a camera, so those that have gone are dropped as new ones come.
    std::erase_if(BlurrableCameraByCamera, [](const auto& entry) { return !entry.first; });
    // Reached only for a camera not seen before, so repeated lookups do not pay for the sweep.
    std::erase_if(NonBlurrableCameras, [](const auto& known) { return !known; });

    const auto marker = camera->getComponent<BlurrableCamera>();
    if (marker) BlurrableCameraByCamera.emplace(camera, marker);
    else NonBlurrableCameras.insert(camera);
    return marker;
}

void UIBackgroundBlurManager::reset() {
    blurRequests.clear();
    BlurrableCameraByCamera.clear();
    NonBlurrableCameras.clear();
}

} // namespace tidelark
