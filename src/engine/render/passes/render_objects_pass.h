// A pass that draws a choice of the camera's visible objects once more, or in another way.
#pragma once

#include "engine/render/material.h"
#include "engine/render/passes/render_context.h"
#include "engine/render/passes/render_feature.h"

namespace tidelark {

/// Looks through another lens, or from a place nearby.
struct CameraOverride {
    float fieldOfView = 60;
    /// In the camera's own axes.
    Vector3 offset;
};

struct RenderObjectsSettings {
    /// Names the pass for whoever reads the asset.
    std::string passTag;
    RenderPassEvent event = RenderPassEvent::AfterOpaques;
    QueueRange queues = QueueRange::Opaque;
    LayerMask layers = LayerMask::all();
    std::vector<std::string> passNames;

    Ref<Material> overrideMaterial;
    int overrideMaterialPassIndex = 0;
    std::optional<DepthState> depth;
    std::optional<StencilState> stencil;
    std::optional<CameraOverride> camera;
};

class RenderObjectsPass : public RenderPass {
public:
    explicit RenderObjectsPass(RenderObjectsSettings settings)
        : RenderPass(settings.event), _settings(std::move(settings)) {}

    const RenderObjectsSettings& settings() const { return _settings; }
    void execute(RenderContext& context) override;

private:
    RenderObjectsSettings _settings;
};

} // namespace tidelark
