// The items of a recycling list and where they lie. Its rows are in recycling_list_rows.cpp.
#include "engine/ui/list/recycling_list.h"

#include "engine/describe/describe.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_group.h"

namespace tidelark {

DESCRIBE(RecyclingList, Scroller) {
    FIELDS(gap, padding, defaultItemSize, centered, onInitialized);
    METHODS(Init, rebindVisibleRows);
}

// The flag is set first, so that `changeItemCount` goes past its early return and a hook that
// calls `Init` again comes straight back. The count may have been set before; resetting to it
// gives those items their sizes and rows.
void RecyclingList::Init() {
    if (std::exchange(_initialized, true)) return;
    changeItemCount({.count = _count});
    onInitialized();
}

double RecyclingList::contentLength() const {
    return startRoom() + _sizes.total(gap) + endRoom();
}

double RecyclingList::startRoom() const {
    const float room = padding.start(direction);
    // With a view of 400, a first item of 100 and both points at 0.5, the room is 200 - 50 = 150:
    // at offset 0 the item's middle lies in the middle of the view.
    if (endsReach && _sizes.count() > 0)
        return std::max(room, viewLength() * endsReach->viewportPoint - itemSize(0) * endsReach->itemPoint);
    // Items longer than the view make the centred room negative, and the padding wins.
    return centered ? std::max<double>(room, (viewLength() - _sizes.total(gap)) / 2) : room;
}

double RecyclingList::endRoom() const {
    const float room = padding.total(direction) - padding.start(direction);
    if (!endsReach || _sizes.count() == 0) return room;
    const float last = itemSize(_sizes.count() - 1);
    // The same sum as at the start, measured backwards from the end.
    return std::max(room, viewLength() * (1 - endsReach->viewportPoint) - last * (1 - endsReach->itemPoint));
}

float RecyclingList::insetFromViewportEnd(const ListRow& row) const {
    return float(offset() + viewLength() - itemOffset(row.itemIndex) - itemSize(row.itemIndex));
}

double RecyclingList::offsetFor(int index, ItemPlacement placement) const {
    // An empty list must leave here, since the clamp below would get an upper bound of -1.
    if (_sizes.count() == 0) return 0;
    index = std::clamp(index, 0, _sizes.count() - 1);
    const double point = itemOffset(index) + itemSize(index) * placement.itemPoint;
    return std::clamp(point - viewLength() * placement.viewportPoint, 0.0, maxOffset());
}

int RecyclingList::nearestItem(ItemPlacement placement, double offset) const {
    const double point = offset + viewLength() * placement.viewportPoint;
    const auto distance = [&](int index) {
        return std::abs(itemOffset(index) + itemSize(index) * placement.itemPoint - point);
    };
    // The item under the point need not be the nearest: with an item point of 0, the next item's
    // start may be closer than this one's. So both neighbours are compared as well, and a tie goes
    // to the item under the point.
    const int under = _sizes.indexAt(point - startRoom(), gap);
    if (under < 0) return -1;
    return std::min({under, std::max(under - 1, 0), std::min(under + 1, _sizes.count() - 1)},
                    [&](int a, int b) { return distance(a) < distance(b); });
}

void RecyclingList::jumpToItem(int index, ItemPlacement placement) {
    Init();
    Layout::update();
    setOffset(offsetFor(index, placement));
    // The rows around it have only now been measured.
    setOffset(offsetFor(index, placement));
}

Task<bool> RecyclingList::glideToItem(int index, float seconds, ItemPlacement placement) {
    Init();
    if (seconds <= 0) {
        jumpToItem(index, placement);
        return Promise<bool>::resolved(true);
    }
    // The target is passed as a function, so that it can follow sizes that change on the way.
    return glideTo({this, [=, this] { return offsetFor(index, placement); }}, seconds);
}

void RecyclingList::changeItemCount(const CountChange& change) {
    using enum CountChange::Kind;
    // A removal has to end within the list, while an insertion may start right at its end. The
    // check comes before anything is changed.
    const int reach = change.kind == Remove ? change.index + change.count : change.index;
    if (change.count < 0 || change.index < 0 || reach > _count)
        throw InvalidArgument(
            fmt::format("{} items at {} do not fit a list of {}", change.count, change.index, _count));
    _count = change.kind == Reset    ? change.count
             : change.kind == Insert ? _count + change.count
                                     : _count - change.count;
    // Until `Init`, only the count is kept.
    if (!_initialized) return;

    Layout::update();
    if (cancelAnimationsOnCountChange) cancelAnimations();
    if (!change.keepVelocity) dropVelocity();
    // Taken before the sizes change, as the difference is what a fixed end needs. Two items of 200
    // inserted with a gap of 10 lengthen a filled list by 420, and the offset moves by as much.
    const double lengthBefore = contentLength();
    applyToSizes(change);
    shiftRows(change);
    if (change.fixedEdge == FixedEdge::End) shiftOffset(contentLength() - lengthBefore);
    keepWithinEnds();
    refresh();
}

void RecyclingList::applyToSizes(const CountChange& change) {
    switch (change.kind) {
    // A removal brings no new items, so there are no sizes to collect.
    case CountChange::Kind::Remove: return _sizes.remove(change.index, change.count);
    case CountChange::Kind::Insert: _sizes.insert(change.index, change.count, defaultItemSize); break;
    case CountChange::Kind::Reset: _sizes.reset(change.count, defaultItemSize); break;
    }
    collectSizes(change.index, change.count, _sizes);
}

void RecyclingList::setItemSize(int index, float size, FixedEdge fixedEdge) {
    if (size == itemSize(index)) return;
    // A row that hugs is left alone, because its own layout decides its length.
    if (const auto row = visibleRow(index); row && row->root && !row->_hugs) row->root->setSize(direction, size);
    resizeItem(index, size, fixedEdge);
    refresh();
}

void RecyclingList::resizeItem(int index, float size, FixedEdge fixedEdge) {
    const float growth = size - itemSize(index);
    if (growth == 0) return;
    _sizes.setSize(index, size);
    if (fixedEdge == FixedEdge::End) shiftOffset(growth);
    // Growth at a fixed start cannot leave the offset beyond the end, but shrinking or a shifted
    // offset can.
    if (growth < 0 || fixedEdge == FixedEdge::End) keepWithinEnds();
    // Only the flag is set here: while rows are being measured it asks for another round, and
    // other callers refresh themselves.
    _disturbed = true;
}

// A template's own length counts first, unless it stretches. One that hugs gets the default size
// until it is measured. The rest are as long as the view without the padding, and that view length
// is remembered so that `onLateUpdate` notices when it changes.
float RecyclingList::templateLength(const RectTransform& rowTemplate) {
    const bool fills = rowTemplate.hasAnchors() && rowTemplate.stretches(direction);
    if (const auto length = rowTemplate.ownSize(direction); length && !fills) return *length;
    if (!fills && rowTemplate.getComponent<LayoutGroup>()) return defaultItemSize;
    _pageLength = viewLength();
    return std::max(viewLength() - padding.total(direction), 1.0f);
}

} // namespace tidelark
