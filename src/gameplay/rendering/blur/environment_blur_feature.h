// Blurs a camera's picture in place: the fishing scene going out of focus behind a catch.
#pragma once

#include "engine/render/material.h"
#include "engine/render/passes/render_feature.h"

#include <optional>

namespace tidelark {

struct EnvironmentBlurSettings {
    float Intensity() const { return maximumIntensity * intensityMultiplier; }

    Ref<Material> blurMaterial;
    RenderPassEvent renderPassEvent = RenderPassEvent::AfterTransparents;
    int blurPasses = 1;
    int downsampleIterations = 0;
    float maximumIntensity = 0;
    float intensityMultiplier = 0;
};

class EnvironmentBlurPass : public RenderPass {
public:
    explicit EnvironmentBlurPass(const EnvironmentBlurSettings& settings)
        : RenderPass(settings.renderPassEvent), settings(settings) {}

    void execute(RenderContext& context) override;

private:
    /// Those of the feature that owns this pass.
    const EnvironmentBlurSettings& settings;
};

class EnvironmentBlurFeature : public RenderFeature {
public:
    void create() override { renderPass.emplace(settings); }
    void setIntensity(float intensity) { settings.intensityMultiplier = intensity; }

    EnvironmentBlurSettings settings;

private:
    void addRenderPasses(PassQueue& queue, const Camera& camera) override { queue.push_back(&*renderPass); }

    std::optional<EnvironmentBlurPass> renderPass;
};

} // namespace tidelark
