/*
 * Anchors the rectangle to its parent's full height and to two fractions of its width,
 * re-anchoring only when a setter brings a new value, so repeated reports change nothing.
 */
#include "screens/fishing/reel/range_band.h"

#include "engine/describe/describe.h"
#include "engine/ui/rect_transform.h"

namespace tidelark {

DESCRIBE(RangeBand, Component) {
    METHODS(setStart, setEnd);
}

void RangeBand::setStart(float fraction) {
    if (std::exchange(_start, fraction) != fraction) place();
}

void RangeBand::setEnd(float fraction) {
    if (std::exchange(_end, fraction) != fraction) place();
}

void RangeBand::place() const {
    getComponent<RectTransform>()->setAnchors({_start, 0}, {_end, 1});
}

} // namespace tidelark
