/*
 * Compares two world rectangles in each frame, sets the optional toggle and raises one of two
 * events, even when the result has not changed. The target is looked up once, at creation, and
 * without one nothing is reported.
 */
#include "ui_toolkit/messengers/rect_overlap_event.h"

#include "engine/describe/describe.h"
#include "engine/ui/controls/toggle.h"
#include "ui_toolkit/messengers/rect_transform_extensions.h"

namespace tidelark {

DESCRIBE(RectOverlapTarget, Component) {}
DESCRIBE(RectOverlapEvent, Component) {
    FIELDS(onOverlapTrue, onOverlapFalse, toggle);
}

void RectOverlapEvent::onCreate() {
    myRect = getComponent<RectTransform>();
    if (const auto target = getComponentInParent<RectOverlapTarget>())
        targetRect = target->getComponent<RectTransform>();
    // Gives a first result at creation instead of waiting for the next update.
    onUpdate();
}

void RectOverlapEvent::onUpdate() {
    if (!targetRect) return;
    const bool overlaps = GetWorldRect(*targetRect).overlaps(GetWorldRect(*myRect));
    if (toggle) toggle->setIsOn(overlaps);
    (overlaps ? onOverlapTrue : onOverlapFalse)();
}

} // namespace tidelark
