// What a render pass can do. Commands take effect in the order in which they are given.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/layers.h"
#include "engine/render/render_target.h"

#include <string>

namespace tidelark {

enum class QueueRange { Opaque, Transparent, All };

/// Which of the camera's visible objects to draw, and what to change about them.
struct ObjectSelection {
    QueueRange queues = QueueRange::Opaque;
    LayerMask layers = LayerMask::all();
    /// None means the main pass.
    std::span<const std::string> passNames;

    const Material* overrideMaterial = nullptr;
    std::size_t overridePass = 0;
    std::optional<DepthState> depth;
    std::optional<StencilState> stencil;
};

class RenderContext {
public:
    virtual const Camera& camera() const = 0;
    /// What the camera has drawn so far. Smaller than the camera's pixel size under a render scale.
    virtual const Ref<RenderTarget>& cameraTarget() const = 0;

    /// RGBA8, bilinear, without depth, and holding anything. What is not released goes back at the end of the frame.
    virtual Ref<RenderTarget> acquireTemporary(Vector2Int size) = 0;
    virtual void releaseTemporary(const Ref<RenderTarget>& target) = 0;

    /// Covers `destination` with `source`, which a material reads as `_MainTex`. The two may be the same.
    /// `destination` becomes the current target.
    virtual void blit(const Ref<Texture>& source, const Ref<RenderTarget>& destination,
                      const Material* material = nullptr) = 0;
    virtual void setTarget(const Ref<RenderTarget>& target) = 0;
    virtual void setView(const View& view) = 0;
    virtual void clear(ClearFlags flags, Color color) = 0;
    virtual void drawObjects(const ObjectSelection& selection) = 0;

protected:
    ~RenderContext() = default;
};

} // namespace tidelark
