/*
 * Publishes the parameters of the lists to templates and scrolls to an item by means of the base
 * list's glide. A scroll either starts at once or is kept as an index in `scrollToIndexRequest`,
 * which `scrollToRequest` later carries out once and clears. Row templates are checked before the
 * base class starts.
 */
#include "ui_toolkit/lists/bel_list.h"

#include "engine/describe/describe.h"
#include "platform/log.h"

namespace tidelark {

DESCRIBE(BelGeneralScrollSettings) {
    FIELDS(duration, normalizedOffsetFromViewportStart, normalizedPositionOfItemPivotToUse, onStart, onCompleted);
}

DESCRIBE(BelGeneralRepositioningSettings) {
    FIELDS(isItemAnimationPivotMiddle, forceScrollToOnInsertAndDelete, itemExpandCollapseAnimationDuration,
           itemHoldingDuration, itemScaleSize, easeMethod, easeCurve, onRepositionBegin, onRepositionComplete);
}

DESCRIBE(BelGeneralScrollItem) {
    FIELD(template_);
}

DESCRIBE(BelList, RecyclingList) {
    FIELD_AS(parameters.scrollItems, "scrollItems");
    FIELD_AS(parameters.scrollSettings, "scrollSettings");
    FIELD_AS(parameters.repositioningSettings, "repositioningSettings");
    FIELD_AS(parameters.freezeContentEndEdgeOnCountChange, "freezeContentEndEdgeOnCountChange");
    FIELD_AS(parameters.useUnscaledTime, "useUnscaledTime");
    METHOD(ScrollToRequestedIndex);
    // The wrapper gives templates a call with a single index; the other arguments keep their
    // defaults and the promise is dropped.
    METHOD_AS("ScrollTo", [](BelList& list, int index) { list.ScrollTo(index).done(); });
}

Task<> BelList::ScrollTo(int itemIndex, bool makeScrollToRequest, bool instant,
                         bool overrideCurrentScrollingAnimation) {
    if (makeScrollToRequest) {
        scrollToIndexRequest = itemIndex;
        return Promise<>::resolved();
    }
    const BelGeneralScrollSettings& settings = parameters.scrollSettings;
    // Raised before it is known whether the glide will run or arrive, so a listener may hear
    // `onStart` without a later `onCompleted`.
    settings.onStart();
    const Promise<> arrival;
    // An instant scroll passes this test even when asked not to override a running one.
    if (isGliding() && !instant && !overrideCurrentScrollingAnimation) return arrival;
    // A duration of 0 makes the scroll instant. Listeners of `onCompleted` run before whoever
    // waits for the promise.
    glideToItem(itemIndex, instant ? 0 : settings.duration, settings.placement())
        .then(this,
              [this, arrival](bool arrived) {
                  if (!arrived) return;
                  parameters.scrollSettings.onCompleted();
                  arrival.resolve();
              })
        .done();
    return arrival;
}

void BelList::scrollToRequest(bool instant) {
    if (scrollToIndexRequest < 0) return;
    // The second argument is false so that the index is scrolled to and not stored again.
    ScrollTo(scrollToIndexRequest, false, instant, true).done();
    scrollToIndexRequest = -1;
}

void BelList::onStart() {
    for (const auto& [rowTemplate] : parameters.scrollItems) {
        // An axis without a size of its own counts as 1 and passes; 0 or less is reported. The
        // null test below comes first, as this lambda uses the handle. A bad template is logged,
        // and the list starts all the same.
        const auto isValid = [&](Axis axis) { return rowTemplate->ownSize(axis).value_or(1) > 0; };
        if (!rowTemplate || !isValid(Axis::Horizontal) || !isValid(Axis::Vertical))
            logError("A row template of {} is missing or has no valid size", node()->path());
    }
    RecyclingList::onStart();
}

} // namespace tidelark
