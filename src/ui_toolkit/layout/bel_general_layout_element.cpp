/*
 * Gives minSize for the one direction that sizeType names and nullopt for the other; with NONE
 * both are nullopt, not zero.
 */
#include "ui_toolkit/layout/bel_general_layout_element.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(BelGeneralLayoutSizeType, NONE, WIDTH, HEIGHT);

DESCRIBE(BelGeneralLayoutElement, Component) {
    FIELDS(sizeType, minSize);
}

std::optional<float> BelGeneralLayoutElement::minimumFor(BelGeneralLayoutSizeType type) const {
    return sizeType == type ? std::optional(minSize) : std::nullopt;
}

} // namespace tidelark
