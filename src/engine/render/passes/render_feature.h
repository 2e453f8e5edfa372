// Extra steps in the drawing of a camera. A camera's `RendererData` lists features; for each picture, every active
// feature may add passes, which run at their scheduling points.
#pragma once

#include "engine/content/asset.h"
#include "engine/render/layers.h"

#include <vector>

namespace tidelark {

class Camera;
class RenderContext;

enum class RenderPassEvent {
    BeforeOpaques,
    AfterOpaques,
    AfterSkybox,
    BeforeTransparents,
    AfterTransparents,
    AfterRendering
};

class RenderPass {
public:
    explicit RenderPass(RenderPassEvent event) : renderPassEvent(event) {}
    virtual ~RenderPass() = default;

    /// Starts with the camera's target and view in force, whatever the pass before it left.
    virtual void execute(RenderContext& context) = 0;

    RenderPassEvent renderPassEvent;
};

/// Passes of one scheduling point run in the order in which they were added.
using PassQueue = std::vector<RenderPass*>;

class RenderFeature : public Object {
public:
    /// Makes the passes from the settings. Runs before the first picture; call it again after changing them.
    virtual void create() = 0;
    /// Adds this feature's passes for one picture, when it is active.
    void enqueue(PassQueue& queue, const Camera& camera);

    bool active = true;

protected:
    virtual void addRenderPasses(PassQueue& queue, const Camera& camera) = 0;

private:
    bool _created = false;
};

class RendererData : public Asset {
public:
    /// The first feature of that type, or none.
    template <class Feature>
    Ref<Feature> find() const {
        for (const Ref<RenderFeature>& feature : features)
            if (is<Feature>(feature)) return as<Feature>(feature);
        return {};
    }

    std::vector<Ref<RenderFeature>> features;
    /// What the camera draws by itself. Its other layers are left to the features.
    LayerMask layers = LayerMask::all();
};

} // namespace tidelark
