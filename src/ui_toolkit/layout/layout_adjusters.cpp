/*
 * Derives a grid's left padding and a layout element's size from the current size of a rectangle.
 * Both components start their calculation with a delay from onEnable and do it once per enabling,
 * so a later change of size needs another call of AdjustPadding or SetLayoutElement.
 */
#include "ui_toolkit/layout/layout_adjusters.h"

#include "engine/describe/describe.h"
#include "engine/math/scalar.h"
#include "ui_toolkit/delays/delayed_action_dispatcher.h"
#include "ui_toolkit/layout/responsive_grid_layout_group.h"

namespace tidelark {

DESCRIBE(ResponsiveGridPaddingAdjuster, Component) {
    FIELDS(responsiveGridLayoutGroup, responsiveGridRect, itemWidth);
    METHOD(AdjustPadding);
}

DESCRIBE_ENUM(LayoutElementAspectRatio::Dimensions, width, height);

DESCRIBE(LayoutElementAspectRatio, Component) {
    FIELDS(aspectRatio, maintainDimension, layoutElement, rectTransform);
    METHOD(SetLayoutElement);
}

void ResponsiveGridPaddingAdjuster::onEnable() {
    DelayedActionDispatcher::start(this, &ResponsiveGridPaddingAdjuster::AdjustPadding, 1);
}

void ResponsiveGridPaddingAdjuster::AdjustPadding() {
    const auto& grid = responsiveGridLayoutGroup;
    if (!grid) return;
    const auto columns = float(grid->columns());
    // Three columns of 100 with a spacing of 10 take 320; in a rectangle 400 wide that leaves 80,
    // and the left padding becomes 40. The other edges keep their values.
    const float itemsWidth = grid->spacing().x * (columns - 1) + itemWidth * columns;
    Edges padding = grid->padding();
    padding.left = roundToEven((responsiveGridRect->width() - itemsWidth) * 0.5f);
    grid->setPadding(padding);
}

void LayoutElementAspectRatio::onEnable() {
    if (!rectTransform) rectTransform = getComponent<RectTransform>();
    if (!layoutElement) layoutElement = getComponent<LayoutElement>();
    if (rectTransform && layoutElement)
        DelayedActionDispatcher::start(this, &LayoutElementAspectRatio::SetLayoutElement, 2);
}

void LayoutElementAspectRatio::onDisable() {
    DelayedActionDispatcher::cancel(this);
}

void LayoutElementAspectRatio::SetLayoutElement() {
    if (!rectTransform || !layoutElement) return;
    // The named dimension is written and the other one read: for height, a width of 200 and a
    // ratio of 0.5 give a height of 100.
    const Axis axis = maintainDimension == Dimensions::height ? Axis::Vertical : Axis::Horizontal;
    const float length = along(rectTransform->size(), across(axis)) * aspectRatio;
    layoutElement->setMinSize(axis, length);
    layoutElement->setPreferredSize(axis, length);
}

} // namespace tidelark
