/*
 * Turns the settings assets in a feature's list into passes that clear, switch keywords, draw and
 * switch keywords again. The passes are built by create, and addRenderPasses then puts pointers to
 * them into the queue, so create must not run while a queue still holds those pointers.
 */
#include "gameplay/rendering/passes/render_objects_extended.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(ShaderFeatureBehaviour, Ignore, Enable, Disable);

DESCRIBE(RenderObjectsExtendedSettings) {
    FIELDS(notes, clearFlag, clearColor, shaderFeatures, shaderFeatureBeforePass, shaderFeatureAfterPass);
}

DESCRIBE(RenderObjectsCombinedSettings, Asset) {
    FIELDS(settings, extendedSettings);
}

DESCRIBE(RenderObjectsExtended, RenderFeature) {
    FIELD(renderPasses);
}

void RenderObjectsExtendedPass::execute(RenderContext& context) {
    context.clear(extendedSettings.clearFlag, extendedSettings.clearColor);
    switchShaderFeatures(extendedSettings.shaderFeatureBeforePass);
    RenderObjectsPass::execute(context);
    // Nothing restores the former keyword values: with Enable before and Ignore after, the
    // keywords stay on once this pass is done.
    switchShaderFeatures(extendedSettings.shaderFeatureAfterPass);
}

void RenderObjectsExtendedPass::switchShaderFeatures(ShaderFeatureBehaviour behaviour) const {
    // Ignore has to leave early, because the loop would treat it like Disable and switch the
    // keywords off.
    if (behaviour == ShaderFeatureBehaviour::Ignore) return;
    for (const std::string& keyword : extendedSettings.shaderFeatures)
        ShaderGlobals::keywords().set(keyword, behaviour == ShaderFeatureBehaviour::Enable);
}

void RenderObjectsExtended::create() {
    renderPassObjects.clear();
    for (const auto& entry : renderPasses)
        if (entry) renderPassObjects.emplace_back(*entry);
}

void RenderObjectsExtended::addRenderPasses(PassQueue& queue, const Camera& camera) {
    for (RenderObjectsExtendedPass& pass : renderPassObjects) queue.push_back(&pass);
}

} // namespace tidelark
