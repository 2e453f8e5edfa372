// The small things that are strewn about a place, one mesh for a whole patch. They are coloured by their vertices,
// and a vertex's texture u says how far it sways.
#pragma once

#include "tools/art/scenery/place_recipe.h"

namespace tidelark::art {

/// `floorAt` gives the height that things stand on.
Mesh strew(const Scatter& scatter, int seed, const std::function<float(Vector2)>& floorAt);

} // namespace tidelark::art
