// What the toolkit's three recycling lists share: their parameters, and scrolling to an item by them.
#pragma once

#include "engine/math/curve.h"
#include "engine/tween/ease.h"
#include "engine/ui/list/recycling_list.h"

namespace tidelark {

struct BelGeneralScrollSettings {
    float duration = 0.2f;
    /// Where in the viewport the item ends up, and which point of the item is put there. 0 is the start of each.
    float normalizedOffsetFromViewportStart = 0;
    float normalizedPositionOfItemPivotToUse = 0;
    Event<> onStart, onCompleted;

    ItemPlacement placement() const { return {normalizedOffsetFromViewportStart, normalizedPositionOfItemPivotToUse}; }
};

/// Carried for screens; the lists do not read it.
struct BelGeneralRepositioningSettings {
    bool isItemAnimationPivotMiddle = false;
    bool forceScrollToOnInsertAndDelete = false;
    float itemExpandCollapseAnimationDuration = 0.3f;
    float itemHoldingDuration = 0;
    float itemScaleSize = 1.1f;
    Ease easeMethod = Ease::OutCubic;
    Curve easeCurve = Curve::linear(0, 0, 1, 1);
    Event<> onRepositionBegin, onRepositionComplete;
};

struct BelGeneralScrollItem {
    /// Models refer to it by its node's name.
    Handle<RectTransform> template_;
};

/// A template writes these as fields of the list itself.
struct BelGeneralParams {
    std::vector<BelGeneralScrollItem> scrollItems;
    BelGeneralScrollSettings scrollSettings;
    BelGeneralRepositioningSettings repositioningSettings;
    bool freezeContentEndEdgeOnCountChange = false;
    bool useUnscaledTime = true;

    FixedEdge fixedEdge() const { return freezeContentEndEdgeOnCountChange ? FixedEdge::End : FixedEdge::Start; }
};

class BelList : public RecyclingList {
public:
    BelGeneralParams parameters;
    /// Kept by `ScrollTo` for `ScrollToRequestedIndex`; -1 for none.
    int scrollToIndexRequest = -1;

    /// With `makeScrollToRequest` it only keeps the index. A smooth scroll that the player interrupts, or that does not
    /// start because another is running, leaves the promise pending.
    virtual Task<> ScrollTo(int itemIndex, bool makeScrollToRequest = false, bool instant = false,
                            bool overrideCurrentScrollingAnimation = true);
    void ScrollToRequestedIndex() { scrollToRequest(false); }

    void onStart() override;

protected:
    void scrollToRequest(bool instant);
};

} // namespace tidelark
