/*
 * Builds, sizes and binds the rows of a list whose models each choose their own template and row
 * type. The base list asks through the overrides: collectSizes takes lengths from the templates,
 * canReuse and createRow supply a row, bindRow fills it, and onRowMeasured ends a pending size
 * change. On top of that it keeps track of the equipped item, the one expanded item and the
 * selection reported by a scroll snap on the same node. State that must outlive a row, such as
 * isEquipped, sits in the model.
 */
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/strings/strings.h"
#include "engine/ui/controls/button.h"
#include "ui_toolkit/layout/bel_general_layout_element.h"
#include "ui_toolkit/lists/carousel/bel_general_scroll_snap.h"
#include "ui_toolkit/lists/rows/basic_rows.h"
#include "ui_toolkit/lists/rows/row_actions.h"

namespace tidelark {

DESCRIBE(BelGeneralScrollAdapter, BelList) {
    METHODS(ScrollToStartingIndex, ScrollToStartingIndexInstantly, ScrollToRequestedIndexInstantly);
    // Called by name, these pass no index to unequip, so the equipped item is searched for.
    METHOD_AS("OnEquipAndUpdate", [](BelGeneralScrollAdapter& list, int index) { list.OnEquipAndUpdate(index); });
    METHOD_AS("OnUnEquipAndUpdate", [](BelGeneralScrollAdapter& list) { list.OnUnEquipAndUpdate(); });
}

// Only an instant scroll that is not a scroll request is handled here, as a jump that is over when
// the call returns. An empty list resolves at once and raises no start event.
Task<> BelGeneralScrollAdapter::ScrollTo(int itemIndex, bool makeScrollToRequest, bool instant,
                                         bool overrideCurrentScrollingAnimation) {
    if (data.Count() == 0) return Promise<>::resolved();
    if (makeScrollToRequest || !instant)
        return BelList::ScrollTo(itemIndex, makeScrollToRequest, instant, overrideCurrentScrollingAnimation);
    parameters.scrollSettings.onStart();
    jumpToItem(itemIndex, parameters.scrollSettings.placement());
    return Promise<>::resolved();
}

// Unequips first, so that equipping the item that is already equipped leaves it equipped. When
// unEquipIndex is given, only that item is cleared and no other is looked for.
void BelGeneralScrollAdapter::OnEquipAndUpdate(int index, std::optional<int> unEquipIndex) {
    OnUnEquipAndUpdate(unEquipIndex);
    setEquipped(index, true);
}

// Without an index, this clears the first equipped model it finds and does nothing when there is
// none. An index out of range is logged and changes nothing.
void BelGeneralScrollAdapter::OnUnEquipAndUpdate(std::optional<int> index) {
    if (index) return data.hasIndex(*index) ? setEquipped(*index, false) : logError("index is out of range!");
    const auto equipped = std::ranges::find_if(data, [](const auto& model) { return model->isEquipped; });
    if (equipped != data.end()) setEquipped(int(equipped - data.begin()), false);
}

// The model carries the change, so an item out of sight shows it when a row is next bound to it; a
// visible row is bound again now.
void BelGeneralScrollAdapter::setEquipped(int index, bool equipped) {
    data[index]->isEquipped = equipped;
    data[index]->isNewlyEquippedOrUnEquipped = true;
    rebindIfVisible(index);
}

// The first entry that matches wins, with or without equal case, so names that differ only in case
// must not stand for different templates. Entries without a template are passed over. The pointer
// leads into parameters.scrollItems and holds only while that list is unchanged.
const BelGeneralScrollItem*
BelGeneralScrollAdapter::GetBelGeneralScrollItemReference(std::string_view templateName) const {
    for (const BelGeneralScrollItem& item : parameters.scrollItems) {
        const std::string_view name = item.template_ ? item.template_->node()->name : std::string_view();
        if (item.template_ && (name == templateName || equalsIgnoreCase(name, templateName))) return &item;
    }
    logError("Cannot find scroll item for \"{}\"!", templateName);
    return nullptr;
}

Handle<RectTransform> BelGeneralScrollAdapter::GetTemplateReference(std::string_view templateName) const {
    if (const BelGeneralScrollItem* const item = GetBelGeneralScrollItemReference(templateName)) return item->template_;
    logError("Cannot find template reference for \"{}\"!", templateName);
    return {};
}

// A template set directly on the model goes before one given by name.
float BelGeneralScrollAdapter::GetModelDefaultSize(const SimpleBaseModel& model) {
    return model.Template ? defaultSizeOf(model.Template) : GetModelDefaultSize(model.template_);
}

float BelGeneralScrollAdapter::GetModelDefaultSize(std::string_view templateName) {
    return defaultSizeOf(GetTemplateReference(templateName));
}

// An unknown template name ends here as an empty handle and gets the list's default size.
float BelGeneralScrollAdapter::defaultSizeOf(const Handle<RectTransform>& rowTemplate) {
    if (!rowTemplate) return defaultItemSize;
    return GetModelDefaultSize(rowTemplate->getComponent<BelGeneralLayoutElement>(), *rowTemplate);
}

// The layout element can only enlarge the template: a length of 80 with a minimum of 120 gives
// 120, with a minimum of 50 it stays 80. A minimum for the other direction has no effect.
float BelGeneralScrollAdapter::GetModelDefaultSize(const Handle<BelGeneralLayoutElement>& layoutElement,
                                                   const RectTransform& rect) {
    const float size = templateLength(rect);
    if (!layoutElement) return size;
    const auto least = direction == Axis::Vertical ? layoutElement->GetMinHeight() : layoutElement->GetMinWidth();
    return std::max(size, least.value_or(size));
}

// A click on the item that is already snapped raises onClickWhileSelected and does not scroll.
// Otherwise the end event follows when the scroll's promise resolves.
void BelGeneralScrollAdapter::OnGoToButtonClicked(const Ref<SimpleBaseVH>& viewsHolder) {
    const auto action = viewsHolder->belGeneralGoToItemAction;
    if (belGeneralScrollSnap && belGeneralScrollSnap->GetCurrentSnappedIndex() == viewsHolder->itemIndex)
        return action->belGeneralGoToEvents.onClickWhileSelected();
    action->belGeneralGoToEvents.onGoToSelectedStart();
    ScrollTo(viewsHolder->itemIndex)
        .then(action, [action] { action->belGeneralGoToEvents.onGoToSelectedEnd(); })
        .done();
}

void BelGeneralScrollAdapter::HandleOnSelectedIndexChangedEvent(int index) {
    const auto row = belGeneralScrollSnap && index >= 0 ? viewHolderAt(index) : nullptr;
    if (!row || !row->belGeneralSelectionAction) return;
    // A selection still waiting for its row to show is dropped, so that its events do not come
    // after those of the newer one.
    selectionRoutine.stop();
    selectionRoutine = waitUntilVHIsVisibleBeforeSelecting(row, index);
}

// Waits frame by frame until the row is visible, then tells each visible row with a selection
// action whether it is the selected one. The row is taken as a Ref by value, which keeps it alive
// across the waits.
Routine BelGeneralScrollAdapter::waitUntilVHIsVisibleBeforeSelecting(Ref<SimpleBaseVH> selected, int index) {
    while (!selected->isVisible()) co_await nextFrame();
    // Walks a copy, because a handler may scroll or change the list and with it the visible rows.
    for (const auto& visible : std::vector(visibleRows().begin(), visibleRows().end())) {
        const auto action = as<SimpleBaseVH>(visible)->belGeneralSelectionAction;
        if (!action) continue;
        const BelGeneralSelectionEvents& events = action->belGeneralSelectionEvents;
        (visible->itemIndex == index ? events.onSelected : events.onDeselected)();
    }
}

// Any change of count collapses the expanded item, since its index may now belong to another one.
// The index is cleared before the base class acts, because bindRow compares against it. Only a
// reset also stops the running routine and the animations.
void BelGeneralScrollAdapter::changeItemCount(const CountChange& change) {
    indexOfCurrentlyExpandedItem = -1;
    BelList::changeItemCount(change);
    if (change.kind != CountChange::Kind::Reset) return;
    activeRoutine.stop();
    cancelAnimations();
}

// A screen may initialise and fill the list before its start, and the first selection must not be missed.
void BelGeneralScrollAdapter::onCreate() {
    BelList::onCreate();
    findSnap();
}

// Looks again for a snap that was not yet on the node at creation.
void BelGeneralScrollAdapter::onStart() {
    findSnap();
    BelList::onStart();
}

void BelGeneralScrollAdapter::onUpdate() {
    BelList::onUpdate();
    if (IsInitialized() && expandCollapseAnimation) AdvanceExpandCollapseAnimation();
}

// Returns early once the snap is known, so the second call does not connect the handler twice.
void BelGeneralScrollAdapter::findSnap() {
    if (belGeneralScrollSnap) return;
    belGeneralScrollSnap = getComponent<BelGeneralScrollSnap>();
    if (!belGeneralScrollSnap) return;
    belGeneralScrollSnap->onSelectedIndexChangedEvent.connect(
        this, &BelGeneralScrollAdapter::HandleOnSelectedIndexChangedEvent);
}

// The model decides the kind of row. Without a usable template the result is empty.
// listenToActions comes after init, because it connects only the actions that the row has by then.
Ref<ListRow> BelGeneralScrollAdapter::createRow(int index) {
    const Ref<SimpleBaseModel> model = data[index];
    if (!model->Template && model->template_.empty()) return {};
    const auto rowTemplate = model->Template ? model->Template : GetTemplateReference(model->template_);
    if (!rowTemplate) return {};

    const Ref<SimpleBaseVH> row = model->GetNewModelViewHolder()();
    if (!model->Template) row->template_ = model->template_;
    row->init(rowTemplate, content(), index);
    listenToActions(row);
    return row;
}

// The handlers hold a plain pointer, since a Ref in them would keep the row alive for as long as
// they are connected.
void BelGeneralScrollAdapter::listenToActions(const Ref<SimpleBaseVH>& row) {
    // The list owns the row, so the list is there for as long as the row is.
    SimpleBaseVH* const holder = row.get();
    if (const auto action = row->belGeneralExpandableItemAction)
        action->expandCollapseEvent.connect(row, [this, holder] { OnExpandCollapseButtonClicked(holder); });
    if (const auto action = row->belGeneralGoToItemAction; action && action->goToButton)
        action->goToButton->onClick.connect(row, [this, holder] { OnGoToButtonClicked(holder); });
}

// The row must accept the model's type in either case; the template name is compared only for a
// model that has no template of its own.
bool BelGeneralScrollAdapter::canReuse(const ListRow& row, int index) const {
    const auto& holder = static_cast<const SimpleBaseVH&>(row);
    const SimpleBaseModel& model = *data[index];
    return (model.Template || holder.CanPresentModelTemplate(model.template_)) &&
           holder.CanPresentModelType(model.CachedType());
}

void BelGeneralScrollAdapter::bindRow(ListRow& row) {
    const Ref<SimpleBaseModel> model = data[row.itemIndex];
    // Set anew at each binding from the one index, so at most one item counts as expanded,
    // whatever the model said before.
    if (const auto expandable = as<BasicExpandableModel>(model))
        expandable->isExpanded = row.itemIndex == indexOfCurrentlyExpandedItem;
    static_cast<SimpleBaseVH&>(row).UpdateViews(model);
    // The flag stays set until onRowMeasured clears it.
    if (model->HasPendingSizeChange) scheduleMeasuring(parameters.fixedEdge());
}

// Works from models and templates alone, so items need no row to have a size.
void BelGeneralScrollAdapter::collectSizes(int first, int count, ItemSizes& sizes) {
    for (int index = first; index < first + count; ++index) sizes.setSize(index, GetModelDefaultSize(*data[index]));
}

void BelGeneralScrollAdapter::onRowMeasured(ListRow& row) {
    // The item may have been removed between the request and the measuring.
    if (data.hasIndex(row.itemIndex)) data[row.itemIndex]->HasPendingSizeChange = false;
}

} // namespace tidelark
