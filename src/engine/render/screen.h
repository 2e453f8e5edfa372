// The size of the picture that the game draws. Whoever owns the window keeps it up to date.
#pragma once

#include "engine/math/vector.h"

namespace tidelark::Screen {

inline const Vector2Int DefaultSize{540, 1170};
/// What the interface is laid out for, in design pixels.
inline const Vector2 DesignSize{1080, 2340};

/// In pixels; never less than one.
Vector2Int size();
int width();
int height();
void setSize(Vector2Int size);
/// Screen pixels for each design pixel of a screen canvas.
float designScale();

} // namespace tidelark::Screen
