#include "ui_toolkit/fitting/shrink_to_fit_height.h"

#include "engine/describe/describe.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace tidelark {

DESCRIBE(ShrinkToFitHeight, UiComponent) {
    FIELDS(overhang, minScale);
}

// The sizes come from the last layout, which runs after the late updates; scaling changes no size, so it settles in
// the frame after a change.
void ShrinkToFitHeight::onLateUpdate() {
    const auto own = rectTransform();
    const auto parent = own->parent();
    if (!parent) return;
    const float needed = own->height() + overhang;
    const float scale = needed > 0 ? std::clamp(parent->height() / needed, std::min(minScale, 1.0f), 1.0f) : 1;
    if (node()->localScale().x != scale) node()->setLocalScale({scale, scale, 1});
}

} // namespace tidelark
