/*
 * Fits rectangles to others, or to an aspect ratio, by rewriting their offsets, size or scale. The
 * two followers recompute their sides on each update, and a side with nothing to follow keeps its
 * own value. ScaleToMaintainAspect notes its preferred size at the start and turns the size the
 * layout gave it into a scale on each update. ScaleToFitAspect works once, at the start.
 */
#include "ui_toolkit/fitting/rect_fitters.h"

#include "engine/describe/describe.h"
#include "engine/scene/node.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_element.h"

namespace tidelark {

DESCRIBE(RectFollower, UiComponent) {
    FIELDS(topPositionSync, bottomPositionSync, leftPositionSync, rightPositionSync, offsets);
}
DESCRIBE(SyncAnchors, RectFollower) {}
DESCRIBE(SyncSize, RectFollower) {
    FIELD(screenRect);
}
DESCRIBE_ENUM(ScaleToMaintainAspect::AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent,
              EnvelopeParent);
DESCRIBE(ScaleToMaintainAspect, UiComponent) {
    FIELDS(aspectMode, clampScale, minScale, maxScale, setPrefferedSize);
}
DESCRIBE(ScaleToFitAspect, UiComponent) {
    FIELDS(minAspect, maxAspect);
}

// A positive inset moves a side inwards: a followed top offset of -20 with an inset of 10 gives
// -30. Offsets count from each rectangle's own anchors, so the edges line up only where those
// anchors do.
void SyncAnchors::onUpdate() {
    Vector2 low = rectTransform()->offsetMin();
    Vector2 high = rectTransform()->offsetMax();
    if (topPositionSync) high.y = topPositionSync->offsetMax().y - offsets.top;
    if (rightPositionSync) high.x = rightPositionSync->offsetMax().x - offsets.right;
    if (bottomPositionSync) low.y = bottomPositionSync->offsetMin().y + offsets.bottom;
    if (leftPositionSync) low.x = leftPositionSync->offsetMin().x + offsets.left;
    rectTransform()->setOffsets(low, high);
}

// The node's position is that of its pivot, so a 100 by 40 rectangle with a centred pivot has its
// corner 50 to the right and 20 above.
Vector2 SyncSize::cornerOf(const RectTransform& rect) const {
    return Vector2(screenRect->node()->inverseTransformPoint(rect.node()->position())) +
           rect.size() * (1.0f - rect.pivot());
}

void SyncSize::onUpdate() {
    if (!screenRect) screenRect = rectTransform()->parent();
    if (!screenRect) return;
    const Vector2 corner = cornerOf(*rectTransform());
    Vector2 position = corner;
    Vector2 size = rectTransform()->size();
    if (topPositionSync) position.y = cornerOf(*topPositionSync).y - offsets.top;
    if (leftPositionSync) position.x = cornerOf(*leftPositionSync).x - offsets.left;
    // Measured from the corner as it stood before this update's move: 500 against a followed 200,
    // less 10, gives a height of 290.
    if (bottomPositionSync) size.y = corner.y - cornerOf(*bottomPositionSync).y - offsets.bottom;
    if (rightPositionSync) size.x = corner.x - cornerOf(*rightPositionSync).x - offsets.right;
    rectTransform()->setAnchoredPosition(position);
    rectTransform()->setSize(size);
}

float ScaleToMaintainAspect::clampIfNecessary(float value) const {
    if (!clampScale) return std::max(value, 0.0f);
    return value < minScale ? minScale : std::min(value, maxScale);
}

void ScaleToMaintainAspect::onStart() {
    layoutElement = getComponent<LayoutElement>();
    originalPreferredSize = {layoutElement->preferredSize(Axis::Horizontal).value_or(0),
                             layoutElement->preferredSize(Axis::Vertical).value_or(0)};
}

void ScaleToMaintainAspect::onUpdate() {
    const bool byWidth = aspectMode == AspectMode::WidthControlsHeight;
    const Axis leading = byWidth ? Axis::Horizontal : Axis::Vertical;
    const Axis following = byWidth ? Axis::Vertical : Axis::Horizontal;
    const float preferred = layoutElement->preferredSize(leading).value_or(0);

    float scale = 1;
    if ((byWidth || aspectMode == AspectMode::HeightControlsWidth) && preferred > 0) {
        scale = clampIfNecessary(along(rectTransform()->size(), leading) / preferred);
        // Built on the size noted at the start, because the current one was written here and would
        // compound. A preferred 200 by 100 given a width of 150 scales by 0.75 and asks for a
        // height of 75.
        if (setPrefferedSize)
            layoutElement->setPreferredSize(following, scale * along(originalPreferredSize, following));
    }
    node()->setLocalScale(Vector3(scale));
}

// At 450 by 1000 the least width is 562.5: the rectangle takes it and is scaled by 0.8, which
// loses 200 of height, the sizeDiff. At 900 by 1000 it is cut to 750 unscaled, and sizeDiff is the
// 150 trimmed.
void ScaleToFitAspect::onStart() {
    Layout::update();
    const Vector2 size = rectTransform()->size();
    const float width = std::clamp(size.x, size.y * minAspect, size.y * maxAspect);
    if (width == size.x) return;
    const float factor = std::min(size.x / width, 1.0f);
    scale = {factor, factor, 1};
    sizeDiff = width > size.x ? size.y - size.y * factor : size.x - width;
    rectTransform()->setWidth(width);
    node()->setLocalScale(scale);
}

} // namespace tidelark
