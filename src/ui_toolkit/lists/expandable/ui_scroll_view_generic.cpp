/*
 * A list that resizes just the rows whose tween is running, after the base list has updated. Rows
 * come from each model's factory and are bound to their item. When a row retires with an item that
 * is not collapsed, the item, tween, toggle and messenger are all put back to closed.
 */
#include "ui_toolkit/lists/expandable/ui_scroll_view_generic.h"

#include "engine/describe/describe.h"
#include "ui_toolkit/controls/bel_toggle.h"
#include "ui_toolkit/messengers/cascade_event_messenger.h"
#include "ui_toolkit/tween/bel_do_variable_expand_collapse.h"

#include <ranges>

namespace tidelark {

DESCRIBE(UIScrollViewGeneric, TweenExpandedList) {}

BelScrollViewBaseModel::ViewHolderFactory BelScrollViewBaseModel::GetNewModelViewHolder() const {
    return [] { return makeRef<BelScrollViewItemViewHolder>(); };
}

void UIScrollViewGeneric::AdvanceExpandCollapseAnimation() {
    // A copy, because a resize can retire rows and retiring erases from movingRows; the copied
    // references also hold those rows through the loop.
    const auto rows = movingRows;
    for (const auto& row : rows | std::views::reverse) {
        // Inside the loop, so that scroll velocity is dropped only while some row is moving.
        dropVelocity();
        ResizeViewsHolderIfVisible(row->itemIndex);
    }
}

void UIScrollViewGeneric::onUpdate() {
    TweenExpandedList::onUpdate();
    if (IsInitialized()) AdvanceExpandCollapseAnimation();
}

Ref<ListRow> UIScrollViewGeneric::createRow(int index) {
    return initRow(Data[index]->GetNewModelViewHolder()(), index);
}

void UIScrollViewGeneric::bindRow(ListRow& row) {
    auto& holder = static_cast<BelScrollViewItemViewHolder&>(row);
    holder.item = Data[row.itemIndex];
    holder.UpdateViews(Data[row.itemIndex]);
    scheduleMeasuring();
}

void UIScrollViewGeneric::onRowRetired(ListRow& row) {
    const auto& holder = static_cast<TweenExpandedRow&>(row);
    // Taken before the base call, which clears holder.item.
    const Ref<TweenExpandedModel> model = holder.item;
    TweenExpandedList::onRowRetired(row);
    if (!model || model->ExpandingState == ExpandingStateEnum::Collapsed) return;
    model->ExpandingState = ExpandingStateEnum::Collapsed;
    // The row has no item by now and is out of movingRows, so the list ignores any tween event
    // that this raises.
    if (holder.ExpandCollapseComponent) holder.ExpandCollapseComponent->SetOff();
    if (holder.ToggleButton) holder.ToggleButton->SetIsOnToOffWithoutNotification();
    if (holder.cascadeEventMessenger) holder.cascadeEventMessenger->DisableWithoutNotification();
}

} // namespace tidelark
