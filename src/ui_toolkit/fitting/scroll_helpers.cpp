/*
 * Moves and dresses the contents of a scroll view. goToItem turns an item into a scroll offset,
 * and onUpdate eases towards it until it arrives or a drag cancels it. The scaling waits for the
 * late update, while a stripe depends on its index alone.
 */
#include "ui_toolkit/fitting/scroll_helpers.h"

#include "engine/describe/describe.h"
#include "engine/object/containers.h"
#include "engine/runtime/frame_time.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"

namespace tidelark {

DESCRIBE(KeepInView, Component) {
    FIELDS(scrollRect, alignToEnd);
    METHOD(cancel);
    METHOD_AS("goToItem", [](KeepInView& self, Handle<RectTransform> target) { self.goToItem(target, false); });
}

DESCRIBE(GrowFromCenterScroll, Component) {
    FIELDS(scrollRect, scaleFactor, maxDistance);
}

DESCRIBE(ZebraStripe, Component) {
    FIELD(bgAlternating);
    METHOD(setIndex);
}

void KeepInView::onCreate() {
    if (!scrollRect) scrollRect = getComponent<ScrollView>();
}

void KeepInView::goToItem(const Handle<RectTransform>& target, bool instant) {
    Layout::update();
    goToItem(target, along(target->size(), scrollRect->direction), instant);
}

void KeepInView::goToItem(const Handle<RectTransform>& target, float size, bool instant) {
    Layout::update();
    // An item longer than the view has negative slack and goes to the start even with alignToEnd.
    // A view of 500 and an item of 100 at 900 give 900 - 400 = 500.
    const float slack = scrollRect->viewLength() - size;
    lerpTarget = std::clamp(scrollRect->offsetOf(*target) - (alignToEnd && slack >= 0 ? slack : 0), 0.0,
                            scrollRect->maxOffset());
    if (instant) scrollRect->setOffset(*std::exchange(lerpTarget, {}));
}

void KeepInView::onUpdate() {
    if (!lerpTarget) return;
    // The limit is read anew on each update, so a target past the end of shrunken content can
    // still be reached.
    const double remaining = std::min(*lerpTarget, scrollRect->maxOffset()) - scrollRect->offset();
    // The step is a share of what remains, 0.125 at 60 frames a second, capped at 1 so that a long
    // frame cannot overshoot.
    if (scrollRect->isDragging() || std::abs(remaining) < 0.005) cancel();
    else scrollRect->setOffset(scrollRect->offset() + remaining * std::min(Time::deltaTime() * 7.5f, 1.0f));
}

void GrowFromCenterScroll::onLateUpdate() {
    if (!scrollRect) scrollRect = getComponent<ScrollView>();
    for (const auto& item : scrollRect->content->node()->childList()) {
        const float distance = std::abs(item->position().x - scrollRect->node()->position().x);
        // scaleFactor is both slope and floor: with 0.8 and 200, a distance of 25 gives 0.9, and
        // from 50 on it stays 0.8.
        item->setLocalScale(Vector3(std::max(1 - distance / maxDistance * scaleFactor, scaleFactor)));
    }
}

void ZebraStripe::onStart() {
    // An index set before the start wins over the place among the parent's stripes.
    if (!indexSet) setIndex(indexOf(node()->parent()->getComponentsInChildren<ZebraStripe>(), Handle(this)));
}

// Rows are recycled, so an even index hides the stripe that an odd one showed.
void ZebraStripe::setIndex(int index) {
    indexSet = true;
    bgAlternating->node()->setActive(index % 2 != 0);
}

} // namespace tidelark
