/*
 * Measures one common cell and places the children by index, row by row. The horizontal pass has
 * to come first: it settles `_placedColumns`, from which the vertical measuring and placing derive
 * the number of rows. Both passes take their lengths from `measureCell`, so a child's own size
 * matters only where the cell has no set length.
 */
#include "engine/ui/layout/grid.h"

#include "engine/describe/describe.h"
#include "engine/math/scalar.h"

namespace tidelark {

DESCRIBE(Grid, LayoutGroup) {
    FIELD_AS(_columns, "columns");
    FIELD_AS(_cell, "cell");
    FIELD_AS(_gap, "gap");
    METHODS(setColumns, setCell);
}

LayoutSize Grid::measureCell(Axis axis) const {
    if (along(_cell, axis) > 0) return LayoutSize::exactly(along(_cell, axis));
    LayoutSize largest{.fixed = true};
    for (RectTransform* const child : children()) {
        const LayoutSize size = Layout::measure(*child, axis);
        largest = {std::max(largest.min, size.min), std::max(largest.preferred, size.preferred), 0,
                   largest.fixed && size.fixed};
    }
    return largest;
}

float Grid::span(float cellLength, int cells) const {
    // Gaps lie only between cells: three of 50 with a gap of 10 make 60 * 3 - 10 = 170.
    return cells > 0 ? (cellLength + _gap) * float(cells) - _gap : 0;
}

int Grid::rowCount() const {
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    return (int(children().size()) + _placedColumns - 1) / _placedColumns;
}

LayoutSize Grid::measureChildren(Axis axis) {
    const LayoutSize cell = measureCell(axis);
    const float edges = padding().total(axis);
    if (axis == Axis::Vertical)
        return {edges + span(cell.preferred, rowCount()), edges + span(cell.preferred, rowCount())};
    const int count = int(children().size());
    return {edges + span(cell.min, std::max(_columns, 1)),
            edges + span(cell.preferred, _columns > 0 ? _columns : count)};
}

void Grid::placeChildren(Axis axis) {
    const LayoutSize cell = measureCell(axis);
    const int count = int(children().size());
    float length = cell.preferred;
    if (axis == Axis::Horizontal) {
        // The small allowance keeps rounding from costing a column that just fits.
        const float room = innerLength(axis) + _gap;
        // An inner width of 320 with a gap of 10 and cells of 100 gives 330.01 / 110, so 3
        // columns.
        _placedColumns =
            _columns > 0 ? _columns : clampTo(floorToInt((room + 0.01f) / (length + _gap)), 1, std::max(count, 1));
        if (_columns > 0 && !cell.fixed) length = room / float(_columns) - _gap;
    }
    for (int index = 0; index < count; ++index) {
        const int row = index / _placedColumns, column = index % _placedColumns;
        // The last row may be shorter: of 7 children in 3 columns, it holds min(3, 7 - 6) = 1.
        const int cells = axis == Axis::Vertical ? rowCount() : std::min(_placedColumns, count - row * _placedColumns);
        const float offset = (length + _gap) * float(axis == Axis::Vertical ? row : column);
        Layout::place(*children()[index], axis, alignedStart(axis, span(length, cells)) + offset, length);
    }
}

} // namespace tidelark
