#include "ui_toolkit/fitting/shrink_to_fit_height.h"

#include "engine/describe/describe.h"
#include "engine/scene/node.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace tidelark {

DESCRIBE(ShrinkToFitHeight, UiComponent) {
    FIELDS(overhang, minScale);
}

// Layout runs after the late updates, so the rectangle is measured anew: a button that appears this frame shrinks the
// column in the same frame that it moves the others, never a frame later under a finger.
void ShrinkToFitHeight::onLateUpdate() {
    const auto own = rectTransform();
    const auto parent = own->parent();
    if (!parent) return;
    const float needed =
        Layout::measure(*own, Axis::Vertical).preferred - own->margin().total(Axis::Vertical) + overhang;
    const float scale = needed > 0 ? std::clamp(parent->height() / needed, std::min(minScale, 1.0f), 1.0f) : 1;
    if (node()->localScale().x != scale) node()->setLocalScale({scale, scale, 1});
}

} // namespace tidelark
