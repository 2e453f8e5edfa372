// What a rectangle asks of layout along one axis.
#pragma once

namespace tidelark {

struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its share of the room that is left once everything has its preferred size.
    float flexible = 0;
    /// Not to be stretched across a column: a picture, or a size that was given.
    bool fixed = false;

    static LayoutSize exactly(float length) { return {length, length, 0, true}; }
};

} // namespace tidelark
