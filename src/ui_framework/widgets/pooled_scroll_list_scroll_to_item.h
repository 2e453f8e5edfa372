// Glides the content of a vertical list to a position, or to one of its rows.
#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tidelark {

class RectTransform;

class PooledScrollListScrollToItem : public Component {
public:
    Handle<RectTransform> content;
    Curve positionCurve = Curve::easeInOut(0, 0, 1, 1);
    float positionDuration = 2;
    /// Without it, a list that is already past the target stays where it is.
    bool allowScrollDown = false;
    float targetPosition = 0;
    bool canScroll = true;

    void setScrollToPosition(float position) { targetPosition = position; }
    /// For rows of one `size`. The last row is never scrolled to.
    void setScrollToPosition(int index, int countOfItems, float numberOfRowsToCenter, float contentHeight,
                             float scrollRectHeight, float size);
    void allowScrolling(bool value) { canScroll = value; }

    void doScrollTo();
    /// Whatever `canScroll` says.
    void doScrollInspectorContextItem();

private:
    Tween _scroll;
};

} // namespace tidelark
