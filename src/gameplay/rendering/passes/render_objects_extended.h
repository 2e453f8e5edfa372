// Extra draws of chosen objects, set up in data, with a clear before them and global keywords switched around them.
#pragma once

#include "engine/render/passes/render_objects_pass.h"

namespace tidelark {

// What happens to the listed keywords at one of the two moments around the draw. Ignore leaves
// them as they are.
enum class ShaderFeatureBehaviour { Ignore, Enable, Disable };

// With the defaults a pass clears nothing and touches no keyword, so it draws like its base class.
struct RenderObjectsExtendedSettings {
    std::string notes;
    ClearFlags clearFlag = ClearFlags::None;
    Color clearColor = Color::clear;
    std::vector<std::string> shaderFeatures;
    ShaderFeatureBehaviour shaderFeatureBeforePass = ShaderFeatureBehaviour::Ignore;
    ShaderFeatureBehaviour shaderFeatureAfterPass = ShaderFeatureBehaviour::Ignore;
};

class RenderObjectsCombinedSettings : public Asset {
public:
    RenderObjectsSettings settings;
    RenderObjectsExtendedSettings extendedSettings;
};

class RenderObjectsExtendedPass : public RenderObjectsPass {
public:
    // The extended settings are copied, so a later change to them in the asset reaches the pass
    // only when create runs again.
    explicit RenderObjectsExtendedPass(const RenderObjectsCombinedSettings& combined)
        : RenderObjectsPass(combined.settings), extendedSettings(combined.extendedSettings) {}

    void execute(RenderContext& context) override;

private:
    void switchShaderFeatures(ShaderFeatureBehaviour behaviour) const;

    RenderObjectsExtendedSettings extendedSettings;
};

class RenderObjectsExtended : public RenderFeature {
public:
    void create() override;

    /// Empty slots are skipped.
    std::vector<Ref<RenderObjectsCombinedSettings>> renderPasses;

private:
    void addRenderPasses(PassQueue& queue, const Camera& camera) override;

    // Held by value, while queues receive the addresses of the elements. Growing or clearing the
    // vector makes those addresses invalid.
    std::vector<RenderObjectsExtendedPass> renderPassObjects;
};

} // namespace tidelark
