/*
 * Bakes a fish recipe into a model resource and a card picture, painting the skin first because
 * both the model and its photograph use it.
 */
#include "tools/art/fish/fish_model.h"
#include "tools/art/fish/fish_skin.h"
#include "tools/bake/bake_step.h"
#include "tools/bake/pictures/atlas.h"

namespace tidelark::art {
namespace {

void bakeFish(BakeJob& job) {
    const FishRecipe recipe = readFishRecipe(job.yaml());
    const std::string path = job.resourcePath();
    const Image skin = paintFish(recipe);
    Model model = modelFish(recipe);
    // Has to be set before toGlb() writes the model out.
    model.picture = skin.png();
    job.addResource(path + "_model.glb", toGlb(model));

    addPicture(job, path + "_card", photographFish(recipe, model, skin).raster());
}

const BakeStep step({.suffix = ".fish.yaml", .code = {"tools/art/kit", "tools/art/fish"}, .run = bakeFish});

} // namespace
} // namespace tidelark::art
