/*
 * Blurs the camera's picture in place, at a reduced size and with the strength given by the
 * feature's settings.
 */
#include "gameplay/rendering/blur/environment_blur_feature.h"

#include "engine/describe/describe.h"
#include "engine/render/camera.h"
#include "gameplay/rendering/blur/kawase_blur_util.h"

namespace tidelark {

DESCRIBE(EnvironmentBlurSettings) {
    FIELDS(blurMaterial, renderPassEvent, blurPasses, downsampleIterations, maximumIntensity, intensityMultiplier);
}

DESCRIBE(EnvironmentBlurFeature, RenderFeature) {
    FIELD(settings);
}

void EnvironmentBlurPass::execute(RenderContext& context) {
    const Ref<RenderTarget>& picture = context.cameraTarget();
    const Vector2Int size = KawaseBlurUtil::downsampled(context.camera().pixelSize(), settings.downsampleIterations);
    // The picture is both source and destination, so the blurred image replaces the sharp one.
    KawaseBlurUtil::ExecuteKawaseBlur(context, picture, picture, size.x, size.y, settings.blurMaterial,
                                      settings.blurPasses, settings.Intensity());
    // Has to follow the blur, so that later passes draw to the picture whatever target the blur
    // used last.
    KawaseBlurUtil::ResetTarget(context, picture);
}

} // namespace tidelark
