/*
 * A list that resizes its visible rows on every update and lets items stay open or closed when
 * their row retires. Rows with a tween are measured by the tween's own size. Items can also give a
 * size in advance through collectSizes, and an item caught in mid-tween settles at the end it was
 * heading for.
 */
#include "ui_toolkit/lists/expandable/ui_scroll_view_pgo.h"

#include "engine/describe/describe.h"
#include "engine/math/scalar.h"
#include "ui_toolkit/tween/bel_do_variable_expand_collapse.h"

namespace tidelark {

DESCRIBE(UIScrollViewPGO, TweenExpandedList) {}

BelScrollViewBaseModelPGO::ViewHolderFactory BelScrollViewBaseModelPGO::GetNewModelViewHolder() const {
    return makeViewHolder<BelScrollViewItemViewHolderPGO>;
}

float UIScrollViewPGO::UpdateAndGetModelCurrentSize(const TweenExpandedRow& row) const {
    // Used in every state, so the preferred height of a collapsed row matters only when there is
    // no tween component.
    if (row.ExpandCollapseComponent) return row.ExpandCollapseComponent->GetSize();
    return TweenExpandedList::UpdateAndGetModelCurrentSize(row);
}

void UIScrollViewPGO::AlwaysRecalculateSize() {
    // By position, since a resize can bring rows into view and take others out.
    for (std::size_t at = 0; at < visibleRows().size(); ++at) ResizeViewsHolderIfVisible(visibleRows()[at]->itemIndex);
}

void UIScrollViewPGO::onUpdate() {
    TweenExpandedList::onUpdate();
    if (IsInitialized()) AlwaysRecalculateSize();
}

Ref<ListRow> UIScrollViewPGO::createRow(int index) {
    return initRow(Data[index]->GetNewModelViewHolder()(), index);
}

void UIScrollViewPGO::bindRow(ListRow& row) {
    auto& holder = static_cast<BelScrollViewItemViewHolderPGO&>(row);
    holder.item = Data[row.itemIndex];
    holder.UpdateViews(Data[row.itemIndex]);
    scheduleMeasuring();
}

// An item that gives 128 gets 128; one that gives 0 is passed over and keeps the list's default.
void UIScrollViewPGO::collectSizes(int first, int count, ItemSizes& sizes) {
    for (int index = first; index < first + count; ++index)
        if (const float size = Data[index]->GetSize(); !approximately(size, 0)) sizes.setSize(index, size);
}

void UIScrollViewPGO::onRowRetired(ListRow& row) {
    auto& holder = static_cast<BelScrollViewItemViewHolderPGO&>(row);
    const Ref<TweenExpandedModel> model = holder.item;
    TweenExpandedList::onRowRetired(row);
    if (!model) return;
    // Runs after holder.item is cleared, so an override cannot reach the model through it.
    holder.Reset();
    using enum ExpandingStateEnum;
    // The row has left movingRows, so no complete event will settle the state any more. It must be
    // settled here, because showState does nothing for a moving state and the next row would not
    // be placed at either end.
    if (model->ExpandingState == Collapsing) model->ExpandingState = Collapsed;
    else if (model->ExpandingState == Expanding) model->ExpandingState = Expanded;
}

} // namespace tidelark
