// Turns draw items into OpenGL calls. Making one makes sure that there is a context.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/property_block.h"
#include "engine/render/render_target.h"

namespace tidelark {

struct GpuProgram;

class GpuDevice {
public:
    GpuDevice();

    /// Whether the processor does the drawing, for want of a graphics card.
    static bool isSoftware();

    void setTarget(Ref<RenderTarget> target) { _target = std::move(target); }
    void setView(const View& view);

    void clear(ClearFlags flags, Color color);
    /// Draws one pass of the item's material. An item's own stencil wins over the pass's, and `depth` likewise.
    void draw(const DrawItem& item, std::size_t pass, std::optional<DepthState> depth = {});
    /// Covers the target, or only `area` of it in the view's pixels, with one pass of a material.
    void drawFullScreen(const Material& material, std::size_t pass, const Texture* source,
                        std::optional<Rect> area = {});
    void copy(const RenderTarget& source, const RenderTarget& destination);
    /// On a software renderer, hands it what has been drawn so far without waiting, so that it rasterises while more
    /// is submitted. Elsewhere it does nothing: on a tiled card a flush in mid-frame ends the render pass.
    static void flush();

    int drawCalls() const { return _drawCalls; }
    int triangles() const { return _triangles; }

private:
    const ShaderValue* find(const DrawItem& item, ShaderProperty property) const;
    const Texture& textureFor(const DrawItem& item, ShaderProperty sampler) const;
    void bindTextures(const GpuProgram& program, const DrawItem& item) const;
    void setUniforms(const GpuProgram& program, const DrawItem& item) const;
    void applyScissor(const std::optional<Rect>& area) const;

    Ref<RenderTarget> _target;
    Vector2 _viewSize{1};
    PropertyBlock _viewProperties;
    int _drawCalls = 0;
    int _triangles = 0;
};

} // namespace tidelark
