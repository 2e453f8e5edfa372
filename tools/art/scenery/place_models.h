// The meshes of a place. Their light and fog are baked into the vertex colours, since neither moves.
#pragma once

#include "tools/art/kit/model.h"
#include "tools/art/scenery/land_painter.h"

namespace tidelark::art {

/// Nodes "water", "land", "props" and "reflections".
Model modelSurface(const PlaceRecipe& recipe, const PaintedLand& land);
/// The node "bed", with all that lies and grows on it. A vertex's alpha is the share of it that fog leaves visible.
Model modelDepths(const PlaceRecipe& recipe);
/// The water all around, with the shadows of far rocks: u is the sine of the bearing, v the sine of the elevation.
Image paintDepths(const PlaceRecipe& recipe);

} // namespace tidelark::art
