// The sky of a place and its clouds, laid out as `DomeView` and `CloudView` say.
#pragma once

#include "tools/art/scenery/place_recipe.h"

namespace tidelark::art {

Image paintSky(const SkyRecipe& sky);
Image paintClouds(const SkyRecipe& sky, int seed);

} // namespace tidelark::art
