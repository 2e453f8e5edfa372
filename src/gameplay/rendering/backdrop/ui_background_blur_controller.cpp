/*
 * Owns one texture and one request, which it fills in and posts to the manager; the blur happens
 * later, when a camera of the matching depth is drawn. Enabling settles the camera, the depth and
 * the texture before posting, since the request copies them. After that, new grabs come from
 * explicit calls or, if switched on, from the update at a limited rate.
 */
#include "gameplay/rendering/backdrop/ui_background_blur_controller.h"

#include "engine/describe/describe.h"
#include "engine/runtime/frame_time.h"
#include "engine/ui/canvas.h"
#include "gameplay/display/display_manager.h"
#include "platform/log.h"

namespace tidelark {

DESCRIBE_ENUM(BlurTextureResolution, _64, _128, _256, _512);

DESCRIBE(UIBackgroundBlurController, Component) {
    FIELDS(_camera, targetBlurDepth, blurIterations, blurIntensity, grabEveryFrame, textureWidth, textureHeight);
    METHODS(Initialize, CreateRenderTexture, RequestScreenGrab, GrabTexture, GrabEveryFrame);
}

int UIBackgroundBlurController::GetPixelResolution(BlurTextureResolution resolution) {
    switch (resolution) {
    case BlurTextureResolution::_64: return 64;
    case BlurTextureResolution::_128: return 128;
    case BlurTextureResolution::_256: return 256;
    case BlurTextureResolution::_512: return 512;
    }
    logError("Unrecognized resolution {}! Using 256.", int(resolution));
    return 256;
}

bool UIBackgroundBlurController::isNonHdMode() {
    // Without a display manager the answer is false, which gives 30 grabs a second instead of 15.
    return DisplayManager::instanceValid() && !DisplayManager::instance()->isHDModeSet();
}

void UIBackgroundBlurController::Initialize() {
    getBlurredCameraBlurDepth();
    CreateRenderTexture();
    RequestScreenGrab();
}

void UIBackgroundBlurController::getBlurredCameraBlurDepth() {
    // A camera without a marker leaves the depth as it was set.
    if (const auto marker = UIBackgroundBlurManager::tryGetBlurrableCameraComponent(_camera))
        targetBlurDepth = marker->depth;
}

void UIBackgroundBlurController::CreateRenderTexture() {
    // Withdraws the pending request first, as it still points at the old texture.
    releaseTexture();
    renderTexture =
        makeRef<RenderTarget>(Vector2Int(GetPixelResolution(textureWidth), GetPixelResolution(textureHeight)),
                              TargetSettings{.format = TargetFormat::PackedFloat});
    // Gives images something defined to show until the first grab has been served.
    renderTexture->clear(Color::black);
}

void UIBackgroundBlurController::RequestScreenGrab() {
    // `Update` reads the texture's size, so there must be one; a camera that is off would leave
    // the request waiting.
    if (!renderTexture || !isCameraEnabled()) return;
    blurRequest->Update(renderTexture, targetBlurDepth, blurIterations, blurIntensity);
    UIBackgroundBlurManager::requestBlur(blurRequest);
}

void UIBackgroundBlurController::onEnable() {
    if (!_camera)
        if (const auto canvas = getComponentInParent<Canvas>()) _camera = canvas->viewCamera();
    getBlurredCameraBlurDepth();
    // The texture outlives disabling, so the previous snapshot shows until the new one is ready.
    if (!renderTexture) CreateRenderTexture();
    RequestScreenGrab();
}

void UIBackgroundBlurController::onUpdate() {
    if (!grabEveryFrame || !isCameraEnabled()) return;
    elapsedTime += Time::deltaTime();
    if (elapsedTime < frameInterval()) return;
    RequestScreenGrab();
    // The excess is dropped, not carried over: at 30 grabs a second and frames of 0.01 seconds, a
    // grab comes at 0.04, so 25 a second.
    elapsedTime = 0;
}

void UIBackgroundBlurController::releaseTexture() {
    UIBackgroundBlurManager::withdraw(blurRequest);
    renderTexture = nullptr;
}

} // namespace tidelark
