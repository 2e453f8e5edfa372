// The pending requests for a blurred copy of the screen, and the cameras that can serve them.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/render_target.h"

#include <unordered_map>
#include <unordered_set>

namespace tidelark {

/// Marks a camera whose picture serves the requests of this depth.
class BlurrableCamera : public Component {
public:
    int depth = 0;
};

class UIBackgroundBlurManager {
public:
    struct ScreenBlurRequest {
        ScreenBlurRequest() = default;
        ScreenBlurRequest(Ref<RenderTarget> renderTarget, int depth, int blurIterations, float blurIntensity);
        /// Makes it active.
        void Update(Ref<RenderTarget> renderTarget, int depth, int blurIterations, float blurIntensity);

        /// Waiting to be served.
        bool active = false;
        int targetWidth = 0;
        int targetHeight = 0;
        int blurIterations = 0;
        float blurIntensity = 0;
        int depth = 0;
        Ref<RenderTarget> renderTarget;
    };

    static bool anyBlurRequests() { return !blurRequests.empty(); }
    /// Replaces any earlier request for the same texture.
    static void requestBlur(const Ref<ScreenBlurRequest>& request);
    static void withdraw(const Ref<ScreenBlurRequest>& request);
    static void onTextureGrab(ScreenBlurRequest& request) { request.active = false; }
    static void onTextureGrabsComplete();

    /// A camera is searched once, and the answer kept even when it is none.
    static Handle<BlurrableCamera> tryGetBlurrableCameraComponent(const Handle<const Camera>& camera);
    static void reset();

    /// In the order of posting.
    static inline thread_local std::vector<Ref<ScreenBlurRequest>> blurRequests;

private:
    static inline thread_local std::unordered_map<Handle<const Camera>, Handle<BlurrableCamera>>
        BlurrableCameraByCamera;
    static inline thread_local std::unordered_set<Handle<const Camera>> NonBlurrableCameras;
};

} // namespace tidelark
