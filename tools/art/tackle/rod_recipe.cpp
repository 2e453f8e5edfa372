/*
 * Binds a rod's yaml to the recipe structs through the fields that each RECIPE line names, so a
 * new field has to be listed here too.
 */
#include "tools/art/tackle/rod_recipe.h"

#include "tools/art/kit/recipe.h"

namespace tidelark::art {

RECIPE(RodBuild, length, butt, girth, reelSize, guides)
RECIPE(RodLevel, pole, wraps, grip, metal, reel, bamboo)
RECIPE(RodRecipe, build, levels)

RodRecipe readRodRecipe(const Yaml& yaml) {
    return recipeFrom<RodRecipe>(yaml);
}

} // namespace tidelark::art
