/*
 * Adds up the group settings for a node by recursing to the root and applying one level at a time
 * on the way back down. A level without an enabled group leaves the result as it was.
 */
#include "engine/ui/canvas_group.h"

#include "engine/describe/describe.h"
#include "engine/math/scalar.h"

namespace tidelark {

DESCRIBE(CanvasGroup, UiComponent) {
    FIELDS(alpha, interactable, touchable, ignoreParentGroups);
    METHODS(setAlpha, setInteractable, setTouchable);
}

CanvasGroup::Effect CanvasGroup::Effect::on(const Node& node) {
    const Effect above = node.parentPointer() ? on(*node.parentPointer()) : Effect{};
    const RectTransform* const rect = RectTransform::of(node);
    return rect ? above.through(*rect) : above;
}

CanvasGroup::Effect CanvasGroup::Effect::through(const RectTransform& rect) const {
    const CanvasGroup* const group = ifEnabled(rect.parts.group);
    if (!group) return *this;
    // Ignoring the parents starts again from the defaults: alpha 0.5 under a group of 0.5 gives
    // 0.5, not 0.25.
    const Effect above = group->ignoreParentGroups ? Effect{} : *this;
    return {above.alpha * clamp01(group->alpha), above.interactable && group->interactable,
            above.touchable && group->touchable};
}

} // namespace tidelark
