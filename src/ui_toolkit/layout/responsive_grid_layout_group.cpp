/*
 * Measures and places children that are numbered row by row but handled column by column.
 * SwapIndexOrder turns each step of the walk into a child index, and lastInColumn tells when a
 * column is complete, so measuring and placing must use the same walk. Measuring may first change
 * the number of columns, on which all the index arithmetic rests. Along the stacking axis the
 * longest column counts, across it the sum of the columns.
 */
#include "ui_toolkit/layout/responsive_grid_layout_group.h"

#include "engine/describe/describe.h"
#include "engine/math/scalar.h"

namespace tidelark {

DESCRIBE(ResponsiveGridLayoutGroup, LayoutGroup) {
    FIELD_WITH_ALIAS(m_columns, "columns");
    FIELD_WITH_ALIAS(m_spacing, "spacing");
    FIELD_WITH_ALIAS(m_childForceExpand, "childForceExpand");
    FIELD_WITH_ALIAS(m_vertical, "vertical");
    FIELD_WITH_ALIAS(m_fitColumns, "fitColumns");
    FIELD_WITH_ALIAS(m_fitColumnsToRect, "fitColumnsToRect");
    METHODS(setColumns, setSpacing, setFitColumns);
}

namespace {

constexpr float negligible = 0.000001f;

LayoutSize sumOf(const LayoutSize& a, const LayoutSize& b) {
    return {a.min + b.min, a.preferred + b.preferred, a.flexible + b.flexible};
}

LayoutSize largerOf(const LayoutSize& a, const LayoutSize& b) {
    return {std::max(a.min, b.min), std::max(a.preferred, b.preferred), std::max(a.flexible, b.flexible)};
}

} // namespace

void ResponsiveGridLayoutGroup::setColumns(int columns) {
    if (columns > 0) setProperty(m_columns, columns);
}

// Lays the children's minimum sizes out as one single row and counts how many fit. With 320
// available, minimums of 100, a spacing of 10 and no padding, three use exactly 320 and the fourth
// exceeds it, so the result is 3.
int ResponsiveGridLayoutGroup::MaxColumnsUsingMinLayout() const {
    const Axis axis = across(stackingAxis());
    const float available = along(fitColumnsToRect()->size(), axis);
    float used = padding().total(axis);
    for (int index = 0; index < childCount(); ++index) {
        used += measureChild(index, axis).min;
        if (used > available) return index;
        // Added after the check, so that no gap is counted behind the last column.
        used += along(m_spacing, axis);
    }
    return childCount();
}

int ResponsiveGridLayoutGroup::SwapIndexOrder(int visit) const {
    const int rows = (childCount() + columns() - 1) / columns();
    // A single row is walked in child order; returning here also keeps the division by rows - 1
    // from dividing by zero.
    if (rows <= 1) return visit;
    // Skips the empty cells of the last row.
    const int intoShortColumns = visit + (columns() * (rows - 1) - childCount()) * rows;
    // With 7 children in 3 columns there are 3 rows and one full column. Visit 5 is 2 steps past
    // that column, skips 1 empty cell and lands on cell 6, which is child 2, the top of the third
    // column.
    const int cell = visit + std::max(0, intoShortColumns / (rows - 1));
    return cell / rows + cell % rows * columns();
}

LayoutSize ResponsiveGridLayoutGroup::measureChild(int index, Axis axis) const {
    LayoutSize size = Layout::measure(*children()[index], axis);
    if (m_childForceExpand && axis != stackingAxis()) size.flexible = std::max(size.flexible, 1.0f);
    return size;
}

LayoutSize ResponsiveGridLayoutGroup::measureChildren(Axis axis) {
    // A result of zero, with no children or a first child that is already too large, keeps the
    // former count.
    if (axis == Axis::Horizontal && m_fitColumns)
        if (const int fitting = MaxColumnsUsingMinLayout(); fitting > 0) m_columns = fitting;
    const float edges = padding().total(axis);
    LayoutSize total =
        sumOf(axis == stackingAxis() ? measureLongestColumn(axis) : measureAcrossColumns(axis), {edges, edges});
    // Keeps preferred from falling below min, as placeChildren grows sizes from the one to the
    // other.
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

LayoutSize ResponsiveGridLayoutGroup::measureLongestColumn(Axis axis) const {
    const float gap = along(m_spacing, axis);
    LayoutSize longest, column;
    for (int visit = 0; visit < childCount(); ++visit) {
        const int index = SwapIndexOrder(visit);
        column = sumOf(column, measureChild(index, axis));
        // The last child adds no gap behind it, and the exchange empties the sum for the next
        // column.
        if (lastInColumn(index)) longest = largerOf(longest, std::exchange(column, {}));
        else column = sumOf(column, {gap, gap});
    }
    return longest;
}

LayoutSize ResponsiveGridLayoutGroup::measureAcrossColumns(Axis axis) const {
    LayoutSize total, column;
    for (int visit = 0; visit < childCount(); ++visit) {
        const int index = SwapIndexOrder(visit);
        // The gap belongs to the child on its right, so the first column has none.
        const float gap = index % columns() > 0 ? along(m_spacing, axis) : 0;
        column = largerOf(column, sumOf(measureChild(index, axis), {gap, gap}));
        if (lastInColumn(index)) total = sumOf(total, std::exchange(column, {}));
    }
    // Equal columns need room for the empty ones too: 2 children in 4 columns double the total.
    // The check for no children avoids a division by zero.
    if (!m_childForceExpand || childCount() == 0 || childCount() >= columns()) return total;
    const float toAllColumns = float(columns()) / float(childCount());
    return {total.min * toAllColumns, total.preferred * toAllColumns, total.flexible * toAllColumns};
}

void ResponsiveGridLayoutGroup::placeChildren(Axis axis) {
    const LayoutSize total = contentSize(axis);
    const float gap = along(m_spacing, axis);
    const float spare = length(axis) - total.preferred;
    const bool hasFlexible = std::abs(total.flexible) >= negligible;
    // Alignment matters only when space is left over and no child is flexible enough to take it.
    const float start =
        spare > 0 && !hasFlexible ? alignedStart(axis, total.preferred - padding().total(axis)) : padding().start(axis);
    // How far the children grow from min to preferred: halfway between the two totals gives 0.5.
    // Nearly equal totals would divide by almost zero.
    const float growth =
        total.preferred - total.min > negligible ? inverseLerp(total.min, total.preferred, length(axis)) : 0;
    const float flexibleShare = spare > 0 && hasFlexible ? spare / total.flexible : 0;
    // An inner length of 320 with a gap of 10 and 3 columns gives 100 each.
    const float equalWidth = (innerLength(axis) - gap * float(columns() - 1)) / float(columns());

    const bool stacks = axis == stackingAxis();
    float position = start, next = start, farEdge = start;
    for (int visit = 0; visit < childCount(); ++visit) {
        const int index = SwapIndexOrder(visit);
        const LayoutSize wish = measureChild(index, axis);
        const float size = !stacks && m_childForceExpand
                               ? equalWidth
                               : lerp(wish.min, wish.preferred, growth) + flexibleShare * wish.flexible;
        // The first child of a column goes back to the start along the stacking axis; across it,
        // the column begins behind the widest child so far. Later children of the column keep that
        // position across the axis and move on only along the stack.
        if (index < columns()) position = stacks ? start : farEdge;
        else if (stacks) position = next;
        Layout::place(*children()[index], axis, position, size);
        next = position + size + gap;
        farEdge = std::max(farEdge, next);
    }
}

} // namespace tidelark
