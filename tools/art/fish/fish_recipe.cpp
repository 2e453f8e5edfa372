/*
 * Reads a fish's recipe from YAML by its lists of fields, and refuses one that lacks what the
 * painter and the modeller take for granted.
 */
#include "tools/art/fish/fish_recipe.h"

#include "tools/art/kit/recipe.h"

namespace tidelark::art {

void read(const Yaml& yaml, MarkKind& kind) {
    // The names stand in the order of MarkKind, so a new kind takes the same place in both.
    readChoice(yaml, kind, {"Wash", "Bars", "Waves", "Spots", "Beans", "Blotches", "Lines", "Dot", "Plates"});
}

RECIPE(FinRecipe, along, rays, lean, spiny, plates, color)
RECIPE(TailRecipe, length, spread, fork, lowerLobe, color)
RECIPE(PairedFinRecipe, along, length, spread, color)
RECIPE(EyeRecipe, along, down, radius, iris)
RECIPE(MouthRecipe, length, drop, teeth)
RECIPE(BarbelRecipe, along, down, length)
RECIPE(MarkRecipe, kind, color, along, down, size, fill, halo)
RECIPE(FishRecipe, length, back, belly, girth, head, eye, mouth, barbels, bill, dorsalFins, analFins, tail, pectoral,
       pelvic, finlets, colors, finColor, finEdge, finSpots, scales, scaleRelief, marks, suppleness)

FishRecipe readFishRecipe(const Yaml& yaml) {
    auto recipe = recipeFrom<FishRecipe>(yaml);
    // FlankPainter takes the last color with back(), which needs at least one.
    if (recipe.colors.empty() || recipe.girth.empty()) yaml.fail("a fish needs colors and a girth");
    // FishModeller::finlet() reads the front() of the anal fins for its colour.
    if (recipe.finlets > 0 && recipe.analFins.empty()) yaml.fail("finlets take their colour from an anal fin");
    for (const auto& fins : {recipe.dorsalFins, recipe.analFins})
        for (const FinRecipe& fin : fins)
            if (fin.rays.empty()) yaml.fail("a fin needs rays");
    return recipe;
}

} // namespace tidelark::art
