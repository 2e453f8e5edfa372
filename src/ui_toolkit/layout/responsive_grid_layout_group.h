// Children in columns, dealt out row by row, where each column stacks its own heights.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace tidelark {

class ResponsiveGridLayoutGroup : public LayoutGroup {
public:
    /// Whether the columns share the width equally.
    bool childForceExpand() const { return m_childForceExpand; }
    void setChildForceExpand(bool expand) { setProperty(m_childForceExpand, expand); }
    Vector2 spacing() const { return m_spacing; }
    void setSpacing(Vector2 spacing) { setProperty(m_spacing, spacing); }
    /// False swaps rows and columns.
    bool vertical() const { return m_vertical; }
    void setVertical(bool vertical) { setProperty(m_vertical, vertical); }
    int columns() const { return std::max(m_columns, 1); }
    /// Ignores zero and less.
    void setColumns(int columns);
    /// Whether the number of columns follows the children's minimum widths.
    bool fitColumns() const { return m_fitColumns; }
    void setFitColumns(bool fit) { setProperty(m_fitColumns, fit); }
    Handle<RectTransform> fitColumnsToRect() const { return m_fitColumnsToRect ? m_fitColumnsToRect : rectTransform(); }
    void setFitColumnsToRect(const Handle<RectTransform>& rect) { setProperty(m_fitColumnsToRect, rect); }

protected:
    LayoutSize measureChildren(Axis axis) override;
    void placeChildren(Axis axis) override;

private:
    DESCRIBED;

    int childCount() const { return int(children().size()); }
    Axis stackingAxis() const { return m_vertical ? Axis::Vertical : Axis::Horizontal; }
    int MaxColumnsUsingMinLayout() const;
    /// The child that is visited at this step of a walk column by column.
    int SwapIndexOrder(int visit) const;
    bool lastInColumn(int index) const { return columns() >= childCount() - index; }
    LayoutSize measureChild(int index, Axis axis) const;
    LayoutSize measureLongestColumn(Axis axis) const;
    LayoutSize measureAcrossColumns(Axis axis) const;

    bool m_childForceExpand = true;
    Vector2 m_spacing{};
    bool m_vertical = true;
    int m_columns = 2;
    bool m_fitColumns = false;
    Handle<RectTransform> m_fitColumnsToRect;
};

} // namespace tidelark
