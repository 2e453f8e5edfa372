// Paints the one texture of a species: flank, head, eye and fins. Its alpha is opacity.
#pragma once

#include "tools/art/fish/fish_recipe.h"
#include "tools/art/kit/image.h"

namespace tidelark::art {

Image paintFish(const FishRecipe& recipe);

} // namespace tidelark::art
