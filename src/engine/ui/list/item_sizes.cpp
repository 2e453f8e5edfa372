/*
 * Answers offsets and look-ups from a tree of partial sums. A new size is added to the sums that
 * contain it, while a change of count only marks the tree stale, and the next query rebuilds it in
 * linear time.
 */
#include "engine/ui/list/item_sizes.h"

#include <algorithm>
#include <bit>

namespace tidelark {

void ItemSizes::setSize(int index, float size) {
    const double change = double(size) - _sizes.at(index);
    _sizes[index] = size;
    if (_stale) return;
    for (int at = index + 1; at <= count(); at += at & -at) _sums[at] += change;
}

void ItemSizes::reset(int count, float size) {
    _sizes.assign(count, size);
    _stale = true;
}

void ItemSizes::insert(int index, int count, float size) {
    _sizes.insert(_sizes.begin() + index, count, size);
    _stale = true;
}

void ItemSizes::remove(int index, int count) {
    _sizes.erase(_sizes.begin() + index, _sizes.begin() + index + count);
    _stale = true;
}

double ItemSizes::offset(int index, float gap) const {
    updateSums();
    double sum = double(gap) * index;
    for (int at = index; at > 0; at -= at & -at) sum += _sums[at];
    return sum;
}

double ItemSizes::total(float gap) const {
    // `offset` counts a gap after the last item too, which is taken off again.
    return _sizes.empty() ? 0 : offset(count(), gap) - gap;
}

int ItemSizes::indexAt(double offset, float gap) const {
    updateSums();
    int passed = 0;
    // For sizes 10, 20 and 30 without a gap, offset 35 passes two items (30), keeps 5, and cannot
    // pass the third, so the answer is 2.
    for (int step = int(std::bit_floor(_sizes.size())); step > 0; step /= 2) {
        if (passed + step > count()) continue;
        const double length = _sums[passed + step] + double(gap) * step;
        if (length > offset) continue;
        offset -= length;
        passed += step;
    }
    // Caps offsets beyond the end at the last item, and turns an empty list into -1.
    return std::min(passed, count() - 1);
}

void ItemSizes::updateSums() const {
    if (!_stale) return;
    _stale = false;
    _sums.assign(_sizes.size() + 1, 0);
    for (int at = 1; at <= count(); ++at) {
        _sums[at] += _sizes[at - 1];
        if (const int above = at + (at & -at); above <= count()) _sums[above] += _sums[at];
    }
}

} // namespace tidelark
