// The Kawase blur: a few cheap filtering passes at a growing offset, back and forth between two small targets.
#pragma once

#include "engine/render/material.h"
#include "engine/render/passes/render_context.h"

namespace tidelark::KawaseBlurUtil {

inline const ShaderProperty KawaseBlurOffsetProp = "_KawaseBlurOffset";
inline const ShaderProperty KawaseBlurIntensityProp = "_KawaseBlurIntensity";

constexpr float getKawaseBlurOffsetForPass(int pass) {
    return float(pass) + 1.5f;
}

/// Works at `destWidth` by `destHeight`. `source` and `dest` may be the same. Only the last pass sees `intensity`,
/// and there is always at least that one.
void ExecuteKawaseBlur(RenderContext& context, const Ref<Texture>& source, const Ref<RenderTarget>& dest, int destWidth,
                       int destHeight, const Ref<Material>& blurMaterial, int blurIterations, float intensity);

void ResetTarget(RenderContext& context, const Ref<RenderTarget>& cameraTarget);

/// `size` divided by one more than `downsampleIterations`.
Vector2Int downsampled(Vector2Int size, int downsampleIterations);

} // namespace tidelark::KawaseBlurUtil
