// Children in cells of one size, row by row. A last row that is not full is aligned like the rest.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace tidelark {

class Grid : public LayoutGroup {
public:
    Grid() : LayoutGroup(Anchor::Top) {}

    /// Zero for as many as fit.
    int columns() const { return _columns; }
    void setColumns(int columns) { setProperty(_columns, columns); }
    /// A length of zero is that of the largest child; with a number of columns, children without a fixed width share
    /// the grid's.
    Vector2 cell() const { return _cell; }
    void setCell(Vector2 cell) { setProperty(_cell, cell); }

protected:
    LayoutSize measureChildren(Axis axis) override;
    void placeChildren(Axis axis) override;

private:
    DESCRIBED;

    LayoutSize measureCell(Axis axis) const;
    float span(float cellLength, int cells) const;
    int rowCount() const;

    int _columns = 0;
    Vector2 _cell{};
    float _gap = 0;
    int _placedColumns = 1;
};

} // namespace tidelark
