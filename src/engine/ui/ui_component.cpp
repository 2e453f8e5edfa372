/*
 * Finds the node's rectangle on first use, adding one if there is none, and keeps the handle;
 * layout is told of changes only while the node is active.
 */
#include "engine/ui/ui_component.h"

#include "engine/describe/describe.h"
#include "engine/ui/layout/layout.h"

namespace tidelark {

DESCRIBE(UiComponent, Component) {}

const Handle<RectTransform>& UiComponent::rectTransform() const {
    if (!_rectTransform) _rectTransform = RectTransform::of(*node());
    if (!_rectTransform) _rectTransform = node()->addComponent<RectTransform>();
    return _rectTransform;
}

void UiComponent::markLayoutDirty() const {
    if (node() && node()->activeInHierarchy()) Layout::markDirty(*rectTransform());
}

} // namespace tidelark
