#include "engine/render/screen.h"

#include "engine/render/bitmap.h"

#include <algorithm>
#include <optional>

namespace tidelark::Screen {

namespace {
// Process-wide: one size for every game of the process, chosen before they start.
std::optional<Vector2Int> chosenSize;
} // namespace

Vector2Int size() {
    return chosenSize.value_or(DefaultSize);
}

int width() {
    return size().x;
}

int height() {
    return size().y;
}

void setSize(Vector2Int size) {
    chosenSize = glm::clamp(size, 1, Bitmap::MaxSide);
}

float designScale() {
    const Vector2 scale = Vector2(size()) / DesignSize;
    return std::min(scale.x, scale.y);
}

} // namespace tidelark::Screen
