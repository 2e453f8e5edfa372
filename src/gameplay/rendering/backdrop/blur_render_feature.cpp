/*
 * Queues its pass only while blur requests are pending, and then blurs the camera's picture into
 * the texture of each request whose depth equals that of the camera's marker. Requests of other
 * depths stay in the list for another camera.
 */
#include "gameplay/rendering/backdrop/blur_render_feature.h"

#include "engine/describe/describe.h"
#include "gameplay/rendering/backdrop/ui_background_blur_manager.h"
#include "gameplay/rendering/blur/kawase_blur_util.h"

namespace tidelark {

DESCRIBE(BlurRenderFeature::BlurSettings) {
    FIELDS(blurMaterial, renderPassEvent);
}

DESCRIBE(BlurRenderFeature, RenderFeature) {
    FIELD(settings);
}

void BlurRenderFeature::create() {
    // The pass refers to these settings, so a new material or other change is seen at the next
    // draw, but the pass event is handed over only here.
    blurRenderPass = makeRef<BlurRenderPass>(settings);
}

void BlurRenderFeature::addRenderPasses(PassQueue& queue, const Camera& camera) {
    if (UIBackgroundBlurManager::anyBlurRequests()) queue.push_back(blurRenderPass.get());
}

void BlurRenderPass::execute(RenderContext& context) {
    const auto marker = UIBackgroundBlurManager::tryGetBlurrableCameraComponent(&context.camera());
    if (!marker) return;
    for (const auto& request : UIBackgroundBlurManager::blurRequests) {
        if (request->depth != marker->depth) continue;
        KawaseBlurUtil::ExecuteKawaseBlur(context, context.cameraTarget(), request->renderTarget, request->targetWidth,
                                          request->targetHeight, settings.blurMaterial, request->blurIterations,
                                          request->blurIntensity);
        // Merely marks the request as served; erasing it here would invalidate the loop over the
        // same vector.
        UIBackgroundBlurManager::onTextureGrab(*request);
    }
    UIBackgroundBlurManager::onTextureGrabsComplete();
}

} // namespace tidelark
