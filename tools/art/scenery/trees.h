// Pictures of single trees, from which the forests are stamped. Red holds how lit a pixel is, and green is 1 on bark.
#pragma once

#include "tools/art/scenery/place_recipe.h"

namespace tidelark::art {

/// Lit from the right.
Image paintTree(TreeKind kind, int seed);

} // namespace tidelark::art
