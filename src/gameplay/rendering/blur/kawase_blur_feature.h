// A self-contained blur of a camera's picture, back onto itself or into a global texture for other shaders.
#pragma once

#include "engine/render/material.h"
#include "engine/render/passes/render_feature.h"

namespace tidelark {

enum class BlurTarget { FrameBuffer, GlobalTexture };

class KawaseBlurRenderPass;

class KawaseBlurFeature : public RenderFeature {
public:
    struct BlurSettings {
        Ref<Material> blurMaterial;
        RenderPassEvent renderPassEvent = RenderPassEvent::AfterTransparents;
        /// There are never fewer than two.
        int blurPasses = 1;
        int downsampleIterations = 0;
        BlurTarget blurTarget = BlurTarget::FrameBuffer;
        std::string globalTextureName = "_GlobalTextureName";
    };

    void create() override;

    BlurSettings settings;

private:
    void addRenderPasses(PassQueue& queue, const Camera& camera) override;

    Ref<KawaseBlurRenderPass> renderPass;
};

class KawaseBlurRenderPass : public RenderPass {
public:
    explicit KawaseBlurRenderPass(const KawaseBlurFeature::BlurSettings& settings)
        : RenderPass(settings.renderPassEvent), settings(settings) {}

    static float getBlurOffsetForPass(int pass);
    void execute(RenderContext& context) override;

private:
    /// Those of the feature that owns this pass.
    const KawaseBlurFeature::BlurSettings& settings;
};

} // namespace tidelark
