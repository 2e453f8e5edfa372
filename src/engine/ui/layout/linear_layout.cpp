/*
 * Measures children and sets them out inside the padding, on top of each other or in a line. A
 * line handles its own axis itself and leaves the other to the stacking code. On its own axis,
 * measuring leaves one entry per child in `_sizes`, and placing reads it by the same index, so the
 * children must not change in between.
 */
#include "engine/ui/layout/linear_layout.h"

#include "engine/describe/describe.h"
#include "engine/math/scalar.h"

namespace tidelark {

DESCRIBE(Stack, LayoutGroup) {
    FIELD_AS(_stretch, "stretch");
}

DESCRIBE(LinearLayout, Stack) {
    FIELD_AS(_gap, "gap");
    FIELD_AS(_equal, "equal");
    FIELD_AS(_spread, "spread");
    FIELD_AS(_reverse, "reverse");
    METHOD(setGap);
}

DESCRIBE(Row, LinearLayout) {}
DESCRIBE(Column, LinearLayout) {}

LayoutSize Stack::measureChildren(Axis axis) {
    LayoutSize largest;
    for (RectTransform* const child : children()) {
        const LayoutSize size = Layout::measure(*child, axis);
        largest.min = std::max(largest.min, size.min);
        largest.preferred = std::max(largest.preferred, size.preferred);
    }
    return {largest.min + padding().total(axis), largest.preferred + padding().total(axis)};
}

void Stack::placeChildren(Axis axis) {
    const float room = innerLength(axis);
    for (RectTransform* const child : children()) {
        const LayoutSize size = Layout::measure(*child, axis);
        // A preferred size of nothing but margin means that the child asks for no length itself;
        // it gets the room instead of vanishing.
        const bool hasNoWish = size.preferred == child->margin().total(axis);
        const bool fills = size.flexible > 0 || (!size.fixed && (_stretch || hasNoWish));
        // The minimum wins over the room, so a child may reach beyond the group.
        const float length = std::max(size.min, fills ? room : std::min(size.preferred, room));
        Layout::place(*child, axis, alignedStart(axis, length), length);
    }
}

float LinearLayout::totalGap() const {
    // An empty list needs its own case, because the unsigned size minus 1 would wrap round.
    return children().empty() ? 0 : _gap * float(children().size() - 1);
}

LayoutSize LinearLayout::measureChildren(Axis axis) {
    if (axis != _axis) return Stack::measureChildren(axis);
    _sizes.clear();
    for (RectTransform* const child : children()) _sizes.push_back(Layout::measure(*child, axis));
    // Preferred lengths of 50 and 80 both become 80, with no minimum and equal shares, so spare
    // room and shortage are split evenly.
    if (_equal && !_sizes.empty())
        std::ranges::fill(_sizes, LayoutSize{0, std::ranges::max(_sizes, {}, &LayoutSize::preferred).preferred, 1});

    const float spacing = padding().total(axis) + totalGap();
    LayoutSize total{spacing, spacing};
    for (const LayoutSize& size : _sizes) {
        total.min += size.min;
        total.preferred += size.preferred;
    }
    return total;
}

void LinearLayout::placeChildren(Axis axis) {
    if (axis != _axis) return Stack::placeChildren(axis);
    // This comes before any use of `_sizes`, because it fills them if this rebuild has not
    // measured yet.
    const LayoutSize total = contentSize(axis);
    const int count = int(_sizes.size());
    float shares = 0;
    for (const LayoutSize& size : _sizes) shares += size.flexible;

    // Short of room, the flexible children give way first, and then all shrink towards their minimum together.
    float flexibleSlack = 0;
    for (const LayoutSize& size : _sizes) flexibleSlack += size.flexible > 0 ? size.preferred - size.min : 0;
    const float shortage = std::max(total.preferred - length(axis), 0.0f);
    const float flexibleShrink = inverseLerp(0, flexibleSlack, shortage);
    // Take a flexible child of 100 with minimum 40 and another of 100 with minimum 50. The first
    // shrinks over shortages of 0 to 60, the second over 60 to 110; at 80 the second has gone
    // 20/50 of its way and is 80 long.
    const float otherShrink =
        inverseLerp(flexibleSlack, std::max(total.preferred - total.min, flexibleSlack), shortage);

    const float spare = std::max(length(axis) - total.preferred, 0.0f);
    const bool spreads = _spread && shares == 0 && count > 1;
    // A spare 100 among three children adds 50 to each of the two gaps.
    const float gap = _gap + (spreads ? spare / float(count - 1) : 0);
    // Content that takes up the whole length leaves the alignment nothing to shift; otherwise the
    // preferred length is aligned as one block.
    const float used = shares > 0 || spreads || shortage > 0 ? std::max(length(axis), total.min) : total.preferred;

    float start = alignedStart(axis, used - padding().total(axis));
    for (int step = 0; step < count; ++step) {
        const int index = _reverse ? count - 1 - step : step;
        const LayoutSize& size = _sizes[index];
        // With shares of 1 and 3, a spare 80 is handed out as 20 and 60.
        const float length = size.flexible > 0
                                 ? lerp(size.preferred, size.min, flexibleShrink) + spare * size.flexible / shares
                                 : lerp(size.preferred, size.min, otherShrink);
        Layout::place(*children()[index], axis, start, length);
        start += length + gap;
    }
}

} // namespace tidelark
