// An interface rectangle in world space.
#pragma once

#include "engine/ui/rect_transform.h"

namespace tidelark {

inline Rect GetWorldRect(const RectTransform& rt) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rt.worldCorners();
    return {bottomLeft.x, bottomLeft.y, bottomRight.x - bottomLeft.x, topLeft.y - bottomLeft.y};
}

} // namespace tidelark
