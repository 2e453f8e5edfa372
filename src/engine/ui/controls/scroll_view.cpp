/*
 * Keeps the scroll offset and the content's position in step, both ways. An offset change moves
 * the content, while a position set from elsewhere is read back as an offset before the base class
 * runs its frame. `_contentPosition` holds the last position accounted for, which is how an
 * outside change is noticed.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(ScrollView, Scroller) {
    FIELD(content);
}

double ScrollView::contentLength() const {
    return content ? along(content->size(), direction) + content->margin().total(direction) : 0;
}

double ScrollView::offsetOf(const RectTransform& inside) const {
    const auto topLeft = [this](const RectTransform& rect) {
        return Vector2(node()->inverseTransformPoint(rect.worldCorners()[1]));
    };
    // Both corners move with the content, so the current scroll cancels out of the difference.
    return forward(topLeft(*content) - topLeft(inside)) + content->margin().start(direction);
}

void ScrollView::onCreate() {
    Scroller::onCreate();
    if (!content && node()->childCount() > 0) content = node()->child(0)->getOrAddComponent<RectTransform>();
    if (!content) return;
    if (!content->hasAnchors())
        content->setAnchor(direction == Axis::Vertical ? Anchor::TopStretch : Anchor::LeftStretch);
    _contentPosition = content->anchoredPosition();
}

void ScrollView::onUpdate() {
    if (content && content->anchoredPosition() != _contentPosition) {
        // Shifting instead of setting keeps the speed and any glide under way.
        shiftOffset(offsetOfContent() - offset());
        _contentPosition = content->anchoredPosition();
    }
    Scroller::onUpdate();
}

void ScrollView::moveContent() {
    if (!content) return;
    // Moves by the difference, so the content's anchors and pivot do not matter: from 100 to an
    // offset of 130, vertical content rises by 30.
    const auto distance = float(offset() - offsetOfContent());
    const Vector2 way = direction == Axis::Horizontal ? Vector2(-distance, 0) : Vector2(0, distance);
    content->setAnchoredPosition(content->anchoredPosition() + way);
    _contentPosition = content->anchoredPosition();
}

double ScrollView::offsetOfContent() const {
    const Rect place = content->margin().outset(content->rectInParent());
    return forward(place.pointAt({0, 1}) - content->parent()->rect().pointAt({0, 1}));
}

} // namespace tidelark
