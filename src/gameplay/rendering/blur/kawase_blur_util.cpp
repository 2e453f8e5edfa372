/*
 * Copies the source into a temporary, filters it back and forth between two such targets, and
 * draws the last pass into the destination. The source is read only by that first copy, which is
 * why it can double as the destination.
 */
#include "gameplay/rendering/blur/kawase_blur_util.h"

namespace tidelark::KawaseBlurUtil {

void ExecuteKawaseBlur(RenderContext& context, const Ref<Texture>& source, const Ref<RenderTarget>& dest, int destWidth,
                       int destHeight, const Ref<Material>& blurMaterial, int blurIterations, float intensity) {
    PropertyBlock& globals = ShaderGlobals::properties();
    Ref<RenderTarget> latest = context.acquireTemporary({destWidth, destHeight});
    Ref<RenderTarget> spare = context.acquireTemporary({destWidth, destHeight});
    context.blit(source, latest);

    // Left alone, the earlier passes would see the strength of whichever blur ran last.
    globals.setFloat(KawaseBlurIntensityProp, 1);
    // For 3 iterations this is 2: the loop runs at offsets 1.5 and 2.5, and the final draw at 3.5.
    // Zero or less leaves just the final draw, at 1.5.
    const int lastPass = std::max(blurIterations, 1) - 1;
    for (int pass = 0; pass < lastPass; ++pass) {
        globals.setFloat(KawaseBlurOffsetProp, getKawaseBlurOffsetForPass(pass));
        context.blit(latest, spare, blurMaterial.get());
        std::swap(latest, spare);
    }
    globals.setFloat(KawaseBlurOffsetProp, getKawaseBlurOffsetForPass(lastPass));
    globals.setFloat(KawaseBlurIntensityProp, intensity);
    context.blit(latest, dest, blurMaterial.get());

    context.releaseTemporary(latest);
    context.releaseTemporary(spare);
}

void ResetTarget(RenderContext& context, const Ref<RenderTarget>& cameraTarget) {
    context.setTarget(cameraTarget);
}

// Negative counts act as 0 and keep the size; 2 turns 1920 by 1080 into 640 by 360.
Vector2Int downsampled(Vector2Int size, int downsampleIterations) {
    return size / (std::max(downsampleIterations, 0) + 1);
}

} // namespace tidelark::KawaseBlurUtil
