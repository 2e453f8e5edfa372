// A list of any length of which only the rows in view exist; a row that leaves the view is used for an item that
// enters. A subclass makes and binds the rows, and keeps the items, usually in a `ListData`.
//
// A row is as long as its template. A template without a length hugs its own layout group, or without one fills the
// viewport. Across the list a row stretches, unless it has a size of its own there.
#pragma once

#include "engine/ui/controls/scroller.h"
#include "engine/ui/list/item_sizes.h"
#include "engine/ui/list/list_row.h"

#include <span>

namespace tidelark {

/// Which end of the content keeps its place when the length changes.
enum class FixedEdge { Start, End };

struct CountChange {
    enum class Kind { Reset, Insert, Remove };

    Kind kind = Kind::Reset;
    /// Of a reset, the new count.
    int count = 0;
    int index = 0;
    FixedEdge fixedEdge = FixedEdge::Start;
    bool keepVelocity = true;
};

/// Brings a point of an item to a point of the viewport. For both, 0 is the start and 1 the end.
struct ItemPlacement {
    float viewportPoint = 0;
    float itemPoint = 0;
};

class RecyclingList : public Scroller {
public:
    float gap = 0;
    Edges padding;
    /// Of an item until it is given another or measured.
    float defaultItemSize = 200;
    /// Rows that do not fill the viewport stand in its middle.
    bool centered = false;
    /// Room at both ends, so that the first and the last item can be placed so.
    std::optional<ItemPlacement> endsReach;
    bool cancelAnimationsOnCountChange = true;
    Event<> onInitialized;

    /// Runs by itself at the start. Items may be given before; their rows wait for it.
    void Init();
    bool IsInitialized() const { return _initialized; }

    int itemCount() const { return _count; }
    float itemSize(int index) const { return _sizes.size(index); }
    /// From the start of the content.
    double itemOffset(int index) const { return startRoom() + _sizes.offset(index, gap); }
    double contentLength() const override;
    /// The parent of the rows.
    const Handle<RectTransform>& content();

    /// By rising item index.
    std::span<const Ref<ListRow>> visibleRows() const { return _rows; }
    /// Empty when the item is out of view.
    Ref<ListRow> visibleRow(int index) const;
    /// Negative when the row reaches beyond the end of the viewport.
    float insetFromViewportEnd(const ListRow& row) const;

    /// The offset that places the item so, as nearly as the ends allow.
    double offsetFor(int index, ItemPlacement placement) const;
    /// The item that is nearest to being placed so at that offset; -1 in an empty list.
    int nearestItem(ItemPlacement placement, double offset) const;
    void jumpToItem(int index, ItemPlacement placement = {});
    Task<bool> glideToItem(int index, float seconds, ItemPlacement placement = {});

    virtual void changeItemCount(const CountChange& change);
    void setItemSize(int index, float size, FixedEdge fixedEdge = FixedEdge::Start);
    void rebindIfVisible(int index);
    void rebindVisibleRows();
    /// Before the rows are next placed, lets each one's own layout say how long it is.
    void scheduleMeasuring(FixedEdge fixedEdge = FixedEdge::Start);

    void onStart() override { Init(); }
    void onLateUpdate() override;
    void onDestroy() override;

protected:
    /// Usually through `ListRow::init` and `content()`. Empty leaves the item's place blank.
    virtual Ref<ListRow> createRow(int index) = 0;
    virtual void bindRow(ListRow& row) = 0;
    virtual bool canReuse(const ListRow& row, int index) const { return true; }
    /// The items from `first` on, `count` in all, are new and have the default size.
    virtual void collectSizes(int first, int count, ItemSizes& sizes) {}
    /// The length of a row whose layout is up to date.
    virtual float measureRow(ListRow& row) { return along(row.root->size(), direction); }
    virtual void onRowMeasured(ListRow& row) {}
    /// Its item has left the view or the list. It still has the old index.
    virtual void onRowRetired(ListRow& row) {}
    /// Items were inserted or removed before it.
    virtual void onRowShifted(ListRow& row, int oldIndex) {}
    virtual void cancelAnimations() {}

    /// How long a row made from it is before it has been measured.
    float templateLength(const RectTransform& rowTemplate);

    void moveContent() override;

private:
    double startRoom() const;
    double endRoom() const;
    void applyToSizes(const CountChange& change);
    void shiftRows(const CountChange& change);
    void refresh();
    void fillView();
    Ref<ListRow> takeRow(int index);
    void prepare(ListRow& row) const;
    template <class Test>
    void retireRows(Test test);
    void measureRows();
    void resizeItem(int index, float size, FixedEdge fixedEdge);
    void placeRows() const;

    Handle<RectTransform> _content;
    ItemSizes _sizes;
    int _count = 0;
    std::vector<Ref<ListRow>> _rows, _spareRows;
    std::optional<FixedEdge> _measuring;
    /// The view length that the sizes of page-long items were taken from.
    std::optional<float> _pageLength;
    /// The first item that was in view before this move; it keeps its place when those before it are measured.
    int _steadyItem = 0;
    bool _initialized = false;
    bool _moving = false;
    /// A hook has changed the list while its rows were being made.
    bool _disturbed = false;
};

} // namespace tidelark
