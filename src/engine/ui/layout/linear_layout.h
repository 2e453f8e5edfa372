// Children side by side, one below the other, or on top of each other. A child keeps a size of its own; one without
// takes that of its content; one whose anchor stretches takes the room that is left.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace tidelark {

/// Children on top of each other; it is as large as the largest.
class Stack : public LayoutGroup {
public:
    Stack() : Stack(Anchor::Center, true) {}

protected:
    Stack(Anchor alignment, bool stretch) : LayoutGroup(alignment), _stretch(stretch) {}

    LayoutSize measureChildren(Axis axis) override;
    void placeChildren(Axis axis) override;

private:
    DESCRIBED;

    /// Whether children that have no fixed size fill the group, across its line.
    bool _stretch;
};

/// Lines its children up along one axis, and stacks them across it.
class LinearLayout : public Stack {
public:
    float gap() const { return _gap; }
    void setGap(float gap) { setProperty(_gap, gap); }

protected:
    LinearLayout(Axis axis, Anchor alignment, bool stretch) : Stack(alignment, stretch), _axis(axis) {}

    LayoutSize measureChildren(Axis axis) override;
    void placeChildren(Axis axis) override;

private:
    DESCRIBED;

    float totalGap() const;

    Axis _axis;
    float _gap = 0;
    /// Every child gets the same length, and together they fill the group.
    bool _equal = false;
    /// Spare room widens the gaps.
    bool _spread = false;
    bool _reverse = false;
    std::vector<LayoutSize> _sizes;
};

class Row : public LinearLayout {
public:
    Row() : LinearLayout(Axis::Horizontal, Anchor::Center, false) {}
};

class Column : public LinearLayout {
public:
    Column() : LinearLayout(Axis::Vertical, Anchor::Top, true) {}
};

} // namespace tidelark
