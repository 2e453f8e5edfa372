// Serves the pending background blur requests when a marked camera is drawn.
#pragma once

#include "engine/render/material.h"
#include "engine/render/passes/render_feature.h"

namespace tidelark {

class BlurRenderPass;

class BlurRenderFeature : public RenderFeature {
public:
    struct BlurSettings {
        Ref<Material> blurMaterial;
        RenderPassEvent renderPassEvent = RenderPassEvent::AfterTransparents;
    };

    void create() override;

    BlurSettings settings;

private:
    void addRenderPasses(PassQueue& queue, const Camera& camera) override;

    Ref<BlurRenderPass> blurRenderPass;
};

class BlurRenderPass : public RenderPass {
public:
    explicit BlurRenderPass(const BlurRenderFeature::BlurSettings& settings)
        : RenderPass(settings.renderPassEvent), settings(settings) {}

    void execute(RenderContext& context) override;

private:
    /// Those of the feature that owns this pass.
    const BlurRenderFeature::BlurSettings& settings;
};

} // namespace tidelark
