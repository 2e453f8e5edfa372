/*
 * Fills the recipe structs from YAML by the field names listed for each, then brings the light's
 * direction to unit length.
 */
#include "tools/art/scenery/place_recipe.h"

#include "tools/art/kit/recipe.h"

namespace tidelark::art {

void read(const Yaml& yaml, TreeKind& kind) {
    readChoice(yaml, kind, {"Pine", "Broadleaf"});
}

// `readChoice` gets only these names to tell the kinds apart, so keep them in the order of the
// enumerators.
void read(const Yaml& yaml, ScatterKind& kind) {
    readChoice(yaml, kind, {"Rocks", "Reeds", "Lilies", "Leaves", "Weed", "Coral"});
}

RECIPE(SkyRecipe, colors, sun, glow, clouds, cloudHeight, cloudLight, cloudShade)
RECIPE(LightRecipe, from, sun, shade, haze, visibility, mist)
RECIPE(Landform, at, size, height, crags, cliffs)
RECIPE(GroundRecipe, grass, rock, shore, snowLine, treeLine, strata)
RECIPE(ForestRecipe, kind, colors, heights, cover, trees)
RECIPE(Landmark, at, scale, facing, parts)
RECIPE(WaterRecipe, colors, mirror)
RECIPE(Scatter, kind, at, radius, count, sizes, colors)
RECIPE(DepthsRecipe, colors, bed, visibility, scatter)
RECIPE(PlaceRecipe, seed, sky, light, land, ground, forests, landmarks, water, scatter, props, depths)

PlaceRecipe readPlaceRecipe(const Yaml& yaml) {
    auto recipe = recipeFrom<PlaceRecipe>(yaml);
    // `Terrain` uses this in dot products and walks along it in metres, so its length must be 1.
    // The recipe must not give a zero vector.
    recipe.light.from = glm::normalize(recipe.light.from);
    return recipe;
}

} // namespace tidelark::art
