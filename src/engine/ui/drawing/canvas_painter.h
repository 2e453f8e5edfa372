// Walks a canvas's tree in drawing order and hands its graphics to a batcher, with their groups, clips and masks.
#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/drawing/batcher.h"

namespace tidelark {

class CanvasPainter {
public:
    struct Placement {
        /// What all of the canvas's draw calls share.
        DrawItem item;
        Matrix4 worldToCanvas;
        /// What the screen shows of the canvas's space.
        Rect visible = ClipState{}.rect;
    };

    void paint(const RectTransform& top, const Placement& placement, DrawList& list);

private:
    void makeMaterials();
    void paintTree(const RectTransform& rect, CanvasGroup::Effect group, PaintState state);
    void paintChildren(const RectTransform& rect, const CanvasGroup::Effect& group, const PaintState& state);
    void paintGraphic(Graphic& graphic, float alpha, PaintState state);
    void paintMask(Graphic& graphic, StencilUse use, PaintState state);
    ClipState narrowed(ClipState state, const Clip& clip) const;
    Matrix4 toCanvas(const Component& component) const;

    Batcher _batcher;
    Placement _placement;
    Ref<Material> _standardMaterial, _unclippedMaterial, _maskMaterial;
};

} // namespace tidelark
