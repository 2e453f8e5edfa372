/*
 * Turns a row's index into a clamped offset and glides the content's y to it, replacing any glide
 * still running.
 */
#include "ui_framework/widgets/pooled_scroll_list_scroll_to_item.h"

#include "engine/describe/describe.h"
#include "engine/ui/rect_transform.h"

namespace tidelark {

DESCRIBE(PooledScrollListScrollToItem, Component) {
    FIELDS(content, positionCurve, positionDuration, allowScrollDown, targetPosition, canScroll);
    METHODS(allowScrolling, doScrollTo, doScrollInspectorContextItem);
    METHOD_AS("setScrollToPosition", [](Described& self, float position) { self.setScrollToPosition(position); });
}

void PooledScrollListScrollToItem::setScrollToPosition(int index, int countOfItems, float numberOfRowsToCenter,
                                                       float contentHeight, float scrollRectHeight, float size) {
    canScroll = index < countOfItems - 1;
    // Take rows of 100, content of 1000 and a view of 400: index 5 with 2 rows to center gives
    // 300, and index 1 gives -100, raised to 0. The max stays outermost because content shorter
    // than the view makes the upper limit negative.
    const float centered = (float(index) - numberOfRowsToCenter) * size;
    targetPosition = std::max(0.0f, std::min(centered, contentHeight - scrollRectHeight));
}

void PooledScrollListScrollToItem::doScrollTo() {
    // Killed before the check, so a glide under way stops even when scrolling is not allowed.
    _scroll.kill();
    if (canScroll) doScrollInspectorContextItem();
}

void PooledScrollListScrollToItem::doScrollInspectorContextItem() {
    _scroll.kill();
    const float from = content->anchoredPosition().y;
    if (!allowScrollDown && from > targetPosition) return;
    _scroll = tweenValue(content, from, targetPosition, positionDuration, &RectTransform::setY).ease(positionCurve);
}

} // namespace tidelark
