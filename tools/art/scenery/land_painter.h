// Renders a place's land, forests and landmarks once, from the angler's eye, so that the game draws hundreds of
// square kilometres and tens of thousands of trees as one textured ring.
#pragma once

#include "tools/art/scenery/place_recipe.h"

namespace tidelark::art {

struct PaintedLand {
    /// Laid out as `LandView` says.
    Image image;
    /// For each column, the slope at which the land meets the water; 0 for open sea.
    std::vector<float> waterline;
};

PaintedLand paintLand(const PlaceRecipe& recipe);

} // namespace tidelark::art
