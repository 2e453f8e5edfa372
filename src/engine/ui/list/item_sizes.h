// The sizes of a list's items along its axis. Offsets and look-ups take logarithmic time, so that a frame of a very
// long list costs about the same as a frame of a short one.
#pragma once

#include <vector>

namespace tidelark {

class ItemSizes {
public:
    int count() const { return int(_sizes.size()); }
    float size(int index) const { return _sizes.at(index); }
    void setSize(int index, float size);

    void reset(int count, float size);
    void insert(int index, int count, float size);
    void remove(int index, int count);

    /// Where the item starts when each one before it is followed by `gap`. `index` may be the count.
    double offset(int index, float gap) const;
    /// From the start of the first item to the end of the last.
    double total(float gap) const;
    /// The last item that starts at or before `offset`, or the first item; -1 when there is none.
    int indexAt(double offset, float gap) const;

private:
    void updateSums() const;

    std::vector<float> _sizes;
    /// A binary indexed tree, counted from 1. It is stale after a count change and rebuilt by the next query.
    mutable std::vector<double> _sums;
    mutable bool _stale = true;
};

} // namespace tidelark
