// Sizes rectangles by their content and lets layout groups place their children: all widths first, then all heights.
// It runs once a frame, after the late updates, and only over the trees in which something has changed.
#pragma once

#include "engine/ui/layout/layout_size.h"
#include "engine/ui/rect_transform.h"

namespace tidelark {

class Layout {
public:
    /// Does now whatever is waiting for the end of the frame.
    static void update();
    /// What the rectangle asks for has changed.
    static void markDirty(RectTransform& rect);

    // For layout groups.

    /// Its layout element first, then its own size, then its content. Includes its margins.
    static LayoutSize measure(RectTransform& rect, Axis axis);
    /// What its layout group, or else its graphic, asks for.
    static LayoutSize measureContent(RectTransform& rect, Axis axis);
    /// `start` counts from the parent's left or top edge.
    static void place(RectTransform& child, Axis axis, float start, float length);
    /// Whether its parent's layout group, if there is one, places it.
    static bool takesPart(const RectTransform& child);

private:
    friend class RectTransform;

    static void markResized(RectTransform& rect);
    static RectTransform& topOfLayout(RectTransform& rect);
    static void rebuild(RectTransform& top);
    static void sizeByContent(RectTransform& rect, Axis axis);
    static void arrange(RectTransform& rect, Axis axis);
};

} // namespace tidelark
