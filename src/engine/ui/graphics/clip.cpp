/*
 * Registers the public fields of both components under their own names.
 */
#include "engine/ui/graphics/clip.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(Clip, UiComponent) {
    FIELDS(padding, radius, fade);
}

DESCRIBE(Mask, UiComponent) {
    FIELD(showGraphic);
}

} // namespace tidelark
