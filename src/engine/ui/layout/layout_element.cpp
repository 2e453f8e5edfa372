/*
 * Lets a node override the size its content asks for. `adjust` lays the wishes over a measured
 * size, while `fittedSize` measures the content, applies the element on the same node and returns
 * the chosen length. Enabling either component enters it in the `parts` of its rectangle, where
 * `Layout` finds it.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/describe/describe.h"
#include "engine/ui/layout/layout.h"

namespace tidelark {

DESCRIBE(LayoutElement, UiComponent) {
    FIELD_AS(_ignore, "ignore");
    FIELD_AS(_width.min, "minWidth");
    FIELD_AS(_width.preferred, "preferredWidth");
    FIELD_AS(_width.max, "maxWidth");
    FIELD_AS(_width.flexible, "flexibleWidth");
    FIELD_AS(_height.min, "minHeight");
    FIELD_AS(_height.preferred, "preferredHeight");
    FIELD_AS(_height.max, "maxHeight");
    FIELD_AS(_height.flexible, "flexibleHeight");
    METHOD_AS("setPreferredWidth",
              [](LayoutElement& element, float width) { element.setPreferredSize(Axis::Horizontal, width); });
    METHOD_AS("setPreferredHeight",
              [](LayoutElement& element, float height) { element.setPreferredSize(Axis::Vertical, height); });
}

DESCRIBE_ENUM(ContentFit, None, Min, Preferred);

DESCRIBE(ContentFitter, UiComponent) {
    FIELDS(horizontal, vertical);
}

LayoutSize LayoutElement::adjust(LayoutSize size, Axis axis) const {
    const Wishes& wish = wishes(axis);
    // A wish of 200 with a maximum of 150 gives 150.
    size.preferred = std::min(wish.preferred.value_or(size.preferred), wish.max.value_or(INFINITY));
    // A minimum taken from the content yields to the preferred length, but a set one wins over the
    // maximum too: 200 against 150 gives 200.
    size.min = wish.min.value_or(std::min(size.min, size.preferred));
    size.preferred = std::max(size.preferred, size.min);
    size.flexible = wish.flexible.value_or(size.flexible);
    // A flexible share, even with a set length, keeps it from being fixed.
    size.fixed = (size.fixed || wish.preferred || wish.max) && size.flexible == 0;
    return size;
}

void LayoutElement::onEnable() {
    rectTransform()->parts.layoutElement = this;
    markLayoutDirty();
}

void LayoutElement::set(std::optional<float>& wish, std::optional<float> value) {
    if (std::exchange(wish, value) != value) markLayoutDirty();
}

float ContentFitter::fittedSize(Axis axis) const {
    // Uses `measureContent`, since `measure` would ask the fitter again and never return.
    LayoutSize size = Layout::measureContent(*rectTransform(), axis);
    if (const auto* element = ifEnabled(rectTransform()->parts.layoutElement)) size = element->adjust(size, axis);
    return fit(axis) == ContentFit::Min ? size.min : size.preferred;
}

void ContentFitter::onEnable() {
    rectTransform()->parts.fitter = this;
    markLayoutDirty();
}

} // namespace tidelark
