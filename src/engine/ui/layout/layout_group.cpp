/*
 * Measures each axis at most once per rebuild and collects the children just before, so that
 * placing can work from the same list. Raising one counter outdates the stored sizes of every
 * group on the thread.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(LayoutGroup, UiComponent) {
    FIELD_AS(_padding, "padding");
    FIELD_AS(_align, "align");
    METHODS(setPadding, setAlignment);
}

namespace {
thread_local std::uint64_t currentRebuild = 1;
}

void LayoutGroup::forgetMeasurements() {
    ++currentRebuild;
}

const LayoutSize& LayoutGroup::contentSize(Axis axis) {
    Measurement& measured = _measured[int(axis)];
    // The counter starts at 1 and a new measurement at 0, so the first call measures.
    if (std::exchange(measured.rebuild, currentRebuild) != currentRebuild) {
        collectChildren();
        measured.size = measureChildren(axis);
    }
    return measured.size;
}

void LayoutGroup::onEnable() {
    rectTransform()->parts.layoutGroup = this;
    markLayoutDirty();
}

float LayoutGroup::alignedStart(Axis axis, float contentLength) const {
    // With a factor of 0.5, a length of 100, padding of 10 on both sides and content of 40, this
    // gives 10 + (80 - 40) * 0.5 = 30.
    return _padding.start(axis) + (innerLength(axis) - contentLength) * alignmentOf(_align, axis);
}

void LayoutGroup::collectChildren() {
    _children.clear();
    for (const auto& child : node()->childList())
        if (RectTransform* const rect = RectTransform::of(*child); rect && Layout::takesPart(*rect))
            _children.push_back(rect);
}

} // namespace tidelark
