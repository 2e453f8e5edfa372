/*
 * Keeps each item's expanding state in step with the tween of its row. Tween events arrive through
 * the handlers connected in initRow: a play event marks the item as moving and records the row in
 * movingRows, and a complete event removes the row, settles the state and resizes the item. An
 * expanding row can also start a routine that scrolls, frame by frame, to keep the row's end in
 * the viewport. A row needs its item before these events have any effect.
 */
#include "ui_toolkit/lists/expandable/tween_expanded_list.h"

#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/ui/layout/layout_element.h"
#include "ui_toolkit/controls/bel_toggle.h"
#include "ui_toolkit/messengers/cascade_event_messenger.h"
#include "ui_toolkit/tween/bel_do_variable_expand_collapse.h"

namespace tidelark {

DESCRIBE(TweenExpandedList, BelList) {}

void TweenExpandedRow::CollectViews() {
    ListRow::CollectViews();
    ExpandCollapseComponent = root->getComponent<BelDoVariableExpandCollapse>();
    ToggleButton = root->getComponent<BelToggle>();
    cascadeEventMessenger = root->getComponent<CascadeEventMessenger>();
}

void TweenExpandedRow::showState(ExpandingStateEnum state) const {
    if (!ExpandCollapseComponent) return;
    if (state == ExpandingStateEnum::Expanded) ExpandCollapseComponent->SetOn();
    else if (state == ExpandingStateEnum::Collapsed) ExpandCollapseComponent->SetOff();
}

void TweenExpandedList::OnStartExpand(TweenExpandedRow& row) {
    if (startMoving(row, ExpandingStateEnum::Expanding) && scrollsUpOnExpand(row.itemIndex))
        StartScrollUpExpand(&row, row.item);
}

void TweenExpandedList::OnStartCollapse(TweenExpandedRow& row) {
    // The list has a single scroll routine, so an accepted collapse ends it whichever row it was
    // following.
    if (startMoving(row, ExpandingStateEnum::Collapsing)) StopScrollUpExpand();
}

bool TweenExpandedList::startMoving(TweenExpandedRow& row, ExpandingStateEnum state) {
    // A row already in movingRows is refused, so a repeated play event neither changes the state
    // nor records the row twice.
    if (!row.item || std::ranges::count(movingRows, Ref(&row)) > 0) return false;
    row.item->ExpandingState = state;
    movingRows.emplace_back(&row);
    return true;
}

void TweenExpandedList::finishMoving(TweenExpandedRow& row, ExpandingStateEnum state) {
    // Nothing erased means that the row was not started or has since been retired. Its item may
    // then be null, so this test must come before the state is written.
    if (std::erase(movingRows, Ref(&row)) == 0) return;
    row.item->ExpandingState = state;
    // Comes after the state is settled, because a collapsed row can be measured by its preferred
    // height instead of its present one.
    ResizeViewsHolderIfVisible(row.itemIndex);
}

void TweenExpandedList::StartScrollUpExpand(const Ref<TweenExpandedRow>& row, const Ref<TweenExpandedModel>& model) {
    StopScrollUpExpand();
    scrollUpRoutine = ScrollUpToBeVisible(row, model);
}

Routine TweenExpandedList::ScrollUpToBeVisible(Ref<TweenExpandedRow> row, Ref<TweenExpandedModel> model) {
    // Ends when the row is retired or shows another item, or when the item has collapsed.
    while (row->item == model && model->ExpandingState != ExpandingStateEnum::Collapsed) {
        // With an inset of -30 at offset 100 the offset becomes 130; an inset of 0 or more leaves
        // it alone.
        if (const float inset = insetFromViewportEnd(*row); inset < 0) setOffset(offset() - inset);
        // Tested after the scroll, so that the fully expanded row still gets one last correction.
        if (model->ExpandingState == ExpandingStateEnum::Expanded) break;
        co_await nextFrame();
    }
}

float TweenExpandedList::UpdateAndGetModelCurrentSize(const TweenExpandedRow& row) const {
    const auto element = row.root->getComponent<LayoutElement>();
    const bool isCollapsed = row.item && row.item->ExpandingState == ExpandingStateEnum::Collapsed;
    // Only a collapsed row prefers its layout height. In the other states, or with no preferred
    // size given, the row's present height counts, which lets the layout follow a tween.
    const auto preferred = element && isCollapsed ? element->preferredSize(Axis::Vertical) : std::nullopt;
    return preferred.value_or(row.root->height());
}

void TweenExpandedList::ResizeViewsHolderIfVisible(int itemIndex) {
    if (const auto row = as<TweenExpandedRow>(visibleRow(itemIndex)))
        setItemSize(itemIndex, UpdateAndGetModelCurrentSize(*row));
}

Ref<ListRow> TweenExpandedList::initRow(const Ref<TweenExpandedRow>& row, int index) {
    row->init(modelAt(index)->Template, content(), index);
    if (!row->ExpandCollapseComponent) return row;
    // The list owns the row, so the list is there for as long as the row is.
    const auto listen = [&](Event<>& event, void (TweenExpandedList::*handler)(TweenExpandedRow&)) {
        // The closure holds a plain pointer, so it does not itself keep the row alive.
        event.connect(row, [this, holder = row.get(), handler] { (this->*handler)(*holder); });
    };
    auto& events = row->ExpandCollapseComponent->events;
    listen(events.OnONTweenPlay, &TweenExpandedList::OnStartExpand);
    listen(events.OnONTweenComplete, &TweenExpandedList::OnFinishExpand);
    listen(events.OnOFFTweenPlay, &TweenExpandedList::OnStartCollapse);
    listen(events.OnOFFTweenComplete, &TweenExpandedList::OnFinishCollapsed);
    return row;
}

bool TweenExpandedList::canReuse(const ListRow& row, int index) const {
    // CachedType is the exact dynamic type, so a row that tests for a base type does not match an
    // item of a derived one.
    return static_cast<const TweenExpandedRow&>(row).CanPresentModelType(modelAt(index)->CachedType());
}

float TweenExpandedList::measureRow(ListRow& row) {
    const float height = UpdateAndGetModelCurrentSize(static_cast<TweenExpandedRow&>(row));
    if (height != row.root->height()) row.root->setHeight(height);
    return BelList::measureRow(row);
}

void TweenExpandedList::onRowRetired(ListRow& row) {
    auto& holder = static_cast<TweenExpandedRow&>(row);
    // The item's state is not settled here. A derived list decides what an interrupted item
    // becomes, and must copy the item before calling this, since the next line clears it.
    std::erase(movingRows, Ref(&holder));
    holder.item = nullptr;
}

} // namespace tidelark
