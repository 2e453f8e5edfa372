// Making, reusing, measuring and placing the rows of a recycling list. Every hook may change the list, so nothing here
// holds an iterator across one.
#include "engine/async/error_reporting.h"
#include "engine/object/scope_guard.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/list/recycling_list.h"

namespace tidelark {
namespace {

/// Measuring brings other items into view, which need measuring in turn. What is left waits for the next frame.
constexpr int maxRounds = 8;

int indexOf(const Ref<ListRow>& row) {
    return row->itemIndex;
}

} // namespace

const Handle<RectTransform>& RecyclingList::content() {
    // Made on first use and kept from then on.
    if (_content) return _content;
    // The copy of a live list brings the original's rows with it.
    if (const auto copied = node()->findChild("ListRows")) copied->destroyNow();
    _content = Node::create("ListRows", node())->addComponent<RectTransform>();
    _content->node()->setAsFirstSibling();
    return _content;
}

Ref<ListRow> RecyclingList::visibleRow(int index) const {
    const auto found = std::ranges::find(_rows, index, indexOf);
    return found == _rows.end() ? nullptr : *found;
}

void RecyclingList::rebindIfVisible(int index) {
    if (const auto row = visibleRow(index)) bindRow(*row);
}

void RecyclingList::rebindVisibleRows() {
    // Binding may change the rows, so this walks a copy and looks each item up again; one that has
    // left the view meanwhile is skipped.
    for (const auto& row : std::vector(_rows)) rebindIfVisible(row->itemIndex);
}

void RecyclingList::scheduleMeasuring(FixedEdge fixedEdge) {
    _measuring = fixedEdge;
}

void RecyclingList::onLateUpdate() {
    // Sizes taken from the view length are out of date once it changes, so all items are reset
    // with the same count.
    if (_pageLength && _pageLength != viewLength()) changeItemCount({.count = _count});
    // Catches rows whose own layout has changed their length since it was recorded. An edge that
    // was already asked for is kept.
    for (const auto& row : _rows)
        if (row->_hugs && row->root && along(row->root->size(), direction) != itemSize(row->itemIndex))
            scheduleMeasuring(_measuring.value_or(FixedEdge::Start));
    if (_measuring || _disturbed) refresh();
}

void RecyclingList::onDestroy() {
    // The rows are taken out of the member first, so that a hook which changes the list cannot
    // upset this loop.
    for (const auto& row : std::exchange(_rows, {})) row->onBeforeDestroy();
    for (const auto& row : std::exchange(_spareRows, {})) row->onBeforeDestroy();
}

void RecyclingList::refresh() {
    _disturbed = true;
    markContentChanged();
    // During a move the flag is enough, because the running loop sees it and goes round again.
    if (!_moving) showOffset();
}

void RecyclingList::moveContent() {
    // A call from inside a move, before `Init` or on an inactive node only leaves the flag, which
    // `onLateUpdate` picks up later.
    if (_moving || !_initialized || !node()->activeInHierarchy()) {
        _disturbed = true;
        return;
    }
    _moving = true;
    // Resets the flag even when something throws; otherwise no later move would run.
    const ScopeGuard done([this] { _moving = false; });
    // Read before `fillView` replaces the rows.
    _steadyItem = _rows.empty() ? 0 : _rows.front()->itemIndex;
    for (int round = 0; round < maxRounds; ++round) {
        _disturbed = false;
        fillView();
        // If a hook has changed the list, the rows may be incomplete, so measuring waits for the
        // next round.
        if (_measuring && !_disturbed) measureRows();
        if (!_disturbed) break;
    }
    // Spare rows are hidden only after the last round, so one that is used again in between is not
    // switched off and on.
    for (std::size_t index = 0; index < _spareRows.size(); ++index)
        if (const auto root = _spareRows[index]->root) root->node()->hide();
    placeRows();
}

template <class Test>
void RecyclingList::retireRows(Test test) {
    // The search starts afresh after each hook, and the row has already moved to the spare ones
    // when its hook runs.
    for (auto found = std::ranges::find_if(_rows, test, indexOf); found != _rows.end();
         found = std::ranges::find_if(_rows, test, indexOf)) {
        Ref<ListRow> row = std::move(*found);
        _rows.erase(found);
        _spareRows.push_back(row);
        runGuarded([&] { onRowRetired(*row); });
    }
}

void RecyclingList::shiftRows(const CountChange& change) {
    using enum CountChange::Kind;
    const int removed = change.kind == Remove ? change.count : 0;
    // Rows of removed items go first, while they still have their old index. Removing 2 items at 3
    // retires rows 3 and 4, and then row 5 becomes 3.
    retireRows(
        [&](int index) { return change.kind == Reset || (index >= change.index && index < change.index + removed); });
    for (const auto& row : std::vector(_rows)) {
        if (row->itemIndex < change.index) continue;
        // The row already has its new index when the hook runs; the old one is passed along.
        onRowShifted(*row,
                     std::exchange(row->itemIndex, row->itemIndex + (change.kind == Insert ? change.count : -removed)));
    }
}

void RecyclingList::fillView() {
    const double start = offset() - startRoom();
    // In an empty list `first` is 0 and `last` is -1, so every row is retired and none is made.
    const int first = std::max(_sizes.indexAt(start, gap), 0);
    // The small deduction keeps an item that starts exactly at the end of the view from getting a
    // row.
    const int last = _sizes.indexAt(start + viewLength() - 0.01, gap);
    // Retiring comes before filling, so that these rows can be used again at once.
    retireRows([&](int index) { return index < first || index > last; });

    // Stops as soon as a hook changes the list, since the range may no longer be right.
    for (int index = first; index <= last && !_disturbed; ++index) {
        if (visibleRow(index)) continue;
        runGuarded([&] {
            const Ref<ListRow> row = takeRow(index);
            if (!row) return;
            // The place is looked up after the row was made, because making it may have changed
            // `_rows`, which must stay sorted by item.
            _rows.insert(std::ranges::upper_bound(_rows, index, {}, indexOf), row);
            if (row->_hugs) scheduleMeasuring(_measuring.value_or(FixedEdge::Start));
            else row->root->setSize(direction, itemSize(index));
            bindRow(*row);
        });
    }
}

Ref<ListRow> RecyclingList::takeRow(int index) {
    const auto spare =
        std::ranges::find_if(_spareRows, [&](const auto& row) { return row->root && canReuse(*row, index); });
    if (spare == _spareRows.end()) {
        const Ref<ListRow> row = createRow(index);
        // Only new rows are prepared. Doing it again for a used one would add the padding to its
        // margins a second time.
        if (row) prepare(*row);
        return row;
    }
    Ref<ListRow> row = std::move(*spare);
    _spareRows.erase(spare);
    row->itemIndex = index;
    // Undoes the hiding at the end of an earlier move.
    row->root->node()->show();
    return row;
}

void RecyclingList::prepare(ListRow& row) const {
    RectTransform& root = *row.root;
    const Axis side = across(direction);
    const bool fills = root.hasAnchors() && root.stretches(direction);
    // Has to be decided before the anchors are replaced below, as it depends on the template's
    // own.
    row._hugs = !fills && !root.ownSize(direction) && root.getComponent<LayoutGroup>();

    // An inset of 0.5 puts both anchors in the middle, so the row keeps its own size across the
    // list; 0 puts them at the edges and stretches it.
    const float inset = root.ownSize(side) && !root.stretches(side) ? 0.5f : 0;
    const Edges own = root.margin();
    if (direction == Axis::Vertical) {
        root.setAnchors({inset, 1}, {1 - inset, 1});
        root.setMargin({.left = own.left + padding.left, .right = own.right + padding.right});
    } else {
        root.setAnchors({0, inset}, {0, 1 - inset});
        root.setMargin({.top = own.top + padding.top, .bottom = own.bottom + padding.bottom});
    }
    // `placeRows` positions the middle of each row, which needs the pivot there.
    root.setPivot({0.5f, 0.5f});
}

void RecyclingList::measureRows() {
    // The request is cleared first, so that one made by a hook during the measuring survives for
    // the next round.
    const FixedEdge fixedEdge = *std::exchange(_measuring, std::nullopt);
    // All rows are marked before the one layout update that serves them all.
    for (const auto& row : _rows) row->MarkForRebuild();
    Layout::update();
    // Counts by index and checks the size each time, because the hooks may change `_rows`.
    for (std::size_t at = 0; at < _rows.size(); ++at) {
        const Ref<ListRow> row = _rows[at];
        const float size = measureRow(*row);
        row->UnmarkForRebuild();
        // Rows that come in from before the viewport grow away from what is already in it.
        const bool cameBefore = row->itemIndex < _steadyItem && _rows.back()->itemIndex >= _steadyItem && offset() > 0;
        // If item 4 comes in before steady item 5 and grows from 200 to 260, the offset moves by
        // 60 too and item 5 stays where it was.
        resizeItem(row->itemIndex, size, cameBefore ? FixedEdge::End : fixedEdge);
        onRowMeasured(*row);
    }
}

void RecyclingList::placeRows() const {
    for (const auto& row : _rows) {
        if (!row->root) continue;
        // The large offsets are subtracted as doubles, and only the small difference becomes a
        // float, which keeps far items of a long list precise.
        const auto middle = float(itemOffset(row->itemIndex) - offset()) + itemSize(row->itemIndex) / 2;
        // Vertical rows hang from the top anchor, so their positions run downwards as negative
        // values.
        row->root->setAnchoredPosition(direction == Axis::Horizontal ? Vector2(middle, 0) : Vector2(0, -middle));
    }
    // Kept in the order of their items, as drawing and reading expect.
    for (std::size_t at = 0; at < _rows.size(); ++at)
        if (_rows[at]->root) _rows[at]->root->node()->setSiblingIndex(int(at));
}

} // namespace tidelark
