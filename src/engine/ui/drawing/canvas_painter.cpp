/*
 * Paints a canvas by walking its nodes depth first, parents before children, and adding each
 * visible graphic to the batcher. Group effects, clip and mask depth are passed down by value, so
 * what a node changes reaches its descendants but not its siblings. A mask's shape is added twice,
 * before and after its children, to set up the stencil and undo it. The batcher gets its `begin`
 * and `submit` around the whole walk.
 */
#include "engine/ui/drawing/canvas_painter.h"

#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphics/clip.h"

namespace tidelark {
namespace {

// Half a step of an 8-bit channel; a fainter alpha would round to 0.
constexpr float faintestAlpha = 0.5f / 255;

} // namespace

void CanvasPainter::paint(const RectTransform& top, const Placement& placement, DrawList& list) {
    if (!_standardMaterial) makeMaterials();
    _placement = placement;
    _batcher.begin();
    const Node* const above = top.node()->parentPointer();
    // The walk begins at `top`, so the effect of groups further up is fetched from its parent.
    paintTree(top, above ? CanvasGroup::Effect::on(*above) : CanvasGroup::Effect{}, {});
    _batcher.submit(placement.item, list);
}

void CanvasPainter::makeMaterials() {
    _standardMaterial = Material::fromShader("ui");
    _unclippedMaterial = _standardMaterial->copy();
    _unclippedMaterial->keywords.enable("UNCLIPPED");
    // Copied from the standard material, which never gets a keyword itself, so the two variants
    // stay independent.
    _maskMaterial = _standardMaterial->copy();
    _maskMaterial->keywords.enable("MASK_SHAPE");
}

void CanvasPainter::paintTree(const RectTransform& rect, CanvasGroup::Effect group, PaintState state) {
    group = group.through(rect);
    Graphic* const graphic = ifEnabled(rect.parts.graphic);
    // A mask needs an enabled graphic for its shape; without one it is ignored and the children
    // are painted unmasked.
    const Mask* const mask = graphic ? ifEnabled(rect.parts.mask) : nullptr;
    if (graphic && (!mask || mask->showGraphic)) paintGraphic(*graphic, group.alpha, state);

    // Comes after the node's own graphic, which is therefore not cut by its own clip. The mask
    // shape below is.
    if (const Clip* const clip = ifEnabled(rect.parts.clip)) state.clip = narrowed(state.clip, *clip);
    if (state.clip.rect.isEmpty()) return;
    if (!mask) return paintChildren(rect, group, state);

    PaintState inside = state;
    ++inside.maskDepth;
    paintMask(*graphic, StencilUse::Enter, state);
    paintChildren(rect, group, inside);
    // Uses the same mesh and outer state as Enter, so each pixel that was raised is lowered again,
    // and later siblings find the stencil as it was.
    paintMask(*graphic, StencilUse::Leave, state);
}

void CanvasPainter::paintChildren(const RectTransform& rect, const CanvasGroup::Effect& group,
                                  const PaintState& state) {
    for (const auto& child : rect.node()->childList()) {
        const RectTransform* const childRect = child->activeSelf() ? RectTransform::of(*child) : nullptr;
        if (childRect && !Canvas::cutsOff(*childRect)) paintTree(*childRect, group, state);
    }
}

void CanvasPainter::paintGraphic(Graphic& graphic, float alpha, PaintState state) {
    const Color tint = graphic.tint.withAlpha(graphic.tint.a * graphic.alpha() * alpha);
    if (tint.a < faintestAlpha) return;
    // Comparing with a default clip finds graphics under no clip at all, which can use the variant
    // without clipping. A graphic's own material takes precedence over both.
    const auto& standard = state.clip == ClipState{} ? _unclippedMaterial : _standardMaterial;
    state.material = graphic.material ? graphic.material.get() : standard.get();
    _batcher.add(graphic.mesh(), toCanvas(graphic), tint, state, _placement.visible);
}

void CanvasPainter::paintMask(Graphic& graphic, StencilUse use, PaintState state) {
    state.material = _maskMaterial.get();
    state.stencil = use;
    // White instead of the tint, so a mask keeps its shape even when its graphic or group is faded
    // out.
    _batcher.add(graphic.mesh(), toCanvas(graphic), Color::white, state, _placement.visible);
}

ClipState CanvasPainter::narrowed(ClipState state, const Clip& clip) const {
    const Matrix4 transform = toCanvas(clip);
    const auto corner = [&](float x, float y) {
        return Rect::fromMinSize(transform * Vector4(clip.area().pointAt({x, y}), 0, 1), {});
    };
    // The box around all four corners, as the clip may be turned against the canvas: a unit square
    // at 45 degrees gives a box about 1.41 wide.
    const Rect area = corner(0, 0).united(corner(0, 1)).united(corner(1, 1)).united(corner(1, 0));
    state.rect = state.rect.intersection(area);
    if (clip.radius > 0) {
        state.roundedRect = area;
        // Brings the radius to canvas units: 10 at a scale of 2 gives 20, but no more than half
        // the shorter side.
        state.radius = std::min({clip.radius * glm::length(Vector3(transform[0])), area.width / 2, area.height / 2});
    }
    if (clip.fade != Edges{}) {
        const float across = glm::length(Vector3(transform[0])), up = glm::length(Vector3(transform[1]));
        state.fadeRect = area;
        state.fade = {clip.fade.left * across, clip.fade.bottom * up, clip.fade.right * across, clip.fade.top * up};
    }
    return state;
}

Matrix4 CanvasPainter::toCanvas(const Component& component) const {
    return _placement.worldToCanvas * component.node()->localToWorld();
}

} // namespace tidelark
