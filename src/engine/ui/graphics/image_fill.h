// Cuts the quads of an image down to the part that is filled.
#pragma once

#include "engine/ui/graphics/image.h"

namespace tidelark {

struct ImageFill {
    /// The whole image.
    Rect area;
    float amount = 1;
    FillFrom from = FillFrom::Left;
    float startAngle = 0;

    void add(UiMesh& mesh, const UiQuad& quad) const;
};

} // namespace tidelark
