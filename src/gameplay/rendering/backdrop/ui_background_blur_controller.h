// Keeps a small blurred snapshot of what lies beneath a screen, for `BlurredRawImageBackground` to show.
#pragma once

#include "gameplay/rendering/backdrop/ui_background_blur_manager.h"

namespace tidelark {

enum class BlurTextureResolution { _64, _128, _256, _512 };

class UIBackgroundBlurController : public Component {
public:
    static int GetPixelResolution(BlurTextureResolution resolution);

    void Initialize();
    void getBlurredCameraBlurDepth();
    void CreateRenderTexture();
    void RequestScreenGrab();
    void GrabTexture() { RequestScreenGrab(); }
    void GrabEveryFrame(bool enabled) { grabEveryFrame = enabled; }
    /// None until the controller has been enabled.
    const Ref<RenderTarget>& TryGetRenderTexture() const { return renderTexture; }

    static bool isNonHdMode();
    static int framesPerSecond() { return isNonHdMode() ? 15 : 30; }
    static float frameInterval() { return 1.0f / float(framesPerSecond()); }

    void onEnable() override;
    void onUpdate() override;
    void onDestroy() override { releaseTexture(); }

    /// That of the nearest canvas, unless it is set.
    Handle<Camera> _camera;
    int targetBlurDepth = 0;
    int blurIterations = 3;
    float blurIntensity = 1;
    bool grabEveryFrame = false;
    BlurTextureResolution textureWidth = BlurTextureResolution::_128;
    BlurTextureResolution textureHeight = BlurTextureResolution::_128;

private:
    bool isCameraEnabled() const { return _camera && _camera->enabled(); }
    void releaseTexture();

    Ref<UIBackgroundBlurManager::ScreenBlurRequest> blurRequest = makeRef<UIBackgroundBlurManager::ScreenBlurRequest>();
    Ref<RenderTarget> renderTexture;
    float elapsedTime = 0;
};

} // namespace tidelark
