/*
 * Describes the feature types and creates a feature's passes on first use.
 */
#include "engine/render/passes/render_feature.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(RenderPassEvent, BeforeOpaques, AfterOpaques, AfterSkybox, BeforeTransparents, AfterTransparents,
              AfterRendering);

DESCRIBE(RenderFeature) {
    FIELDS(active);
}

DESCRIBE(RendererData, Asset) {
    FIELDS(features, layers);
}

void RenderFeature::enqueue(PassQueue& queue, const Camera& camera) {
    if (!active) return;
    // The flag is set before create() runs, so a throwing create() is not retried here.
    if (!std::exchange(_created, true)) create();
    addRenderPasses(queue, camera);
}

} // namespace tidelark
