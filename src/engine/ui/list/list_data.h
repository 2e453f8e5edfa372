// The items of a recycling list. Every change made through it is passed on to the list.
#pragma once

#include "engine/ui/list/recycling_list.h"

namespace tidelark {

// Each change is made to `_items` first and reported afterwards, because the list may bind rows
// during the report and they read the new items.
template <class T>
class ListData {
public:
    /// It is a member of `list`.
    explicit ListData(RecyclingList& list) : _list(list) {}
    // A copy would report its changes to the same list.
    ListData(const ListData&) = delete;
    ListData& operator=(const ListData&) = delete;

    int Count() const { return int(_items.size()); }
    bool hasIndex(int index) const { return index >= 0 && index < Count(); }
    /// Throws for an index outside the list.
    const T& operator[](int index) const { return _items.at(index); }
    const std::vector<T>& items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    // Nothing can be deduced from a braced list, so the default `U = T` is what lets one be
    // passed.
    template <std::convertible_to<T> U = T>
    void ResetItems(const std::vector<U>& items, FixedEdge fixedEdge = FixedEdge::Start) {
        // The new vector is complete before the old one goes, so `items` may be this object's own.
        _items = std::vector<T>(items.begin(), items.end());
        _list.changeItemCount({CountChange::Kind::Reset, Count(), 0, fixedEdge});
    }

    void insert(int index, const std::vector<T>& items, FixedEdge fixedEdge = FixedEdge::Start) {
        // A count of 0 also allows the index just past the last item, which appends.
        requireRange(index, 0);
        _items.insert(_items.begin() + index, items.begin(), items.end());
        _list.changeItemCount({CountChange::Kind::Insert, int(items.size()), index, fixedEdge});
    }

    void remove(int index, int count = 1, FixedEdge fixedEdge = FixedEdge::Start) {
        requireRange(index, count);
        _items.erase(_items.begin() + index, _items.begin() + index + count);
        _list.changeItemCount({CountChange::Kind::Remove, count, index, fixedEdge});
    }

private:
    void requireRange(int index, int count) const {
        // Subtracting avoids an overflow of `index + count`. With 10 items, index 8 allows a count
        // of up to 2.
        if (index < 0 || count < 0 || count > Count() - index) throw InvalidArgument("The items lie outside the list");
    }

    RecyclingList& _list;
    std::vector<T> _items;
};

} // namespace tidelark
