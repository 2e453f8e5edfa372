/*
 * Filters the camera's picture through two temporaries that swap roles, then draws the last pass
 * either over the camera's target or into a texture published under a global name. The feature
 * queues the pass object that create made, and that pass reads the feature's settings by reference
 * at each execute.
 */
#include "gameplay/rendering/blur/kawase_blur_feature.h"

#include "engine/describe/describe.h"
#include "gameplay/rendering/blur/kawase_blur_util.h"

namespace tidelark {

DESCRIBE_ENUM(BlurTarget, FrameBuffer, GlobalTexture);

DESCRIBE(KawaseBlurFeature::BlurSettings) {
    FIELDS(blurMaterial, renderPassEvent, blurPasses, downsampleIterations, blurTarget, globalTextureName);
}

DESCRIBE(KawaseBlurFeature, RenderFeature) {
    FIELD(settings);
}

void KawaseBlurFeature::create() {
    renderPass = makeRef<KawaseBlurRenderPass>(settings);
}

void KawaseBlurFeature::addRenderPasses(PassQueue& queue, const Camera& camera) {
    queue.push_back(renderPass.get());
}

float KawaseBlurRenderPass::getBlurOffsetForPass(int pass) {
    return KawaseBlurUtil::getKawaseBlurOffsetForPass(pass);
}

void KawaseBlurRenderPass::execute(RenderContext& context) {
    PropertyBlock& globals = ShaderGlobals::properties();
    const auto blur = [&](const Ref<Texture>& from, const Ref<RenderTarget>& to, int pass) {
        globals.setFloat(KawaseBlurUtil::KawaseBlurOffsetProp, getBlurOffsetForPass(pass));
        context.blit(from, to, settings.blurMaterial.get());
    };
    const Ref<RenderTarget>& source = context.cameraTarget();
    const Vector2Int size = KawaseBlurUtil::downsampled(source->size(), settings.downsampleIterations);
    Ref<RenderTarget> latest = context.acquireTemporary(size), spare = context.acquireTemporary(size);

    // A global that other blurs also write, so it is set here rather than assumed.
    globals.setFloat(KawaseBlurUtil::KawaseBlurIntensityProp, 1);
    blur(source, latest, 0);
    // With blurPasses at 4 this runs twice, at offsets 1.5 and 2.5, and the final draw uses 3.5.
    // With 2 or fewer it does not run, which leaves the first and final draws.
    for (int pass = 0; pass < settings.blurPasses - 2; ++pass) {
        blur(latest, spare, pass);
        std::swap(latest, spare);
    }

    const bool toGlobal = settings.blurTarget == BlurTarget::GlobalTexture;
    blur(latest, toGlobal ? spare : source, settings.blurPasses - 2);
    context.releaseTemporary(latest);
    // The global texture is held until the frame ends, since later draws read it.
    if (toGlobal) globals.setTexture(settings.globalTextureName, spare);
    else context.releaseTemporary(spare);
}

} // namespace tidelark
