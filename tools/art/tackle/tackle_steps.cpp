/*
 * Registers two steps with the content build. The rod step writes one model for a location, then a
 * skin and a card for each level. The sculpture step writes a model for each piece of a recipe
 * and, if asked, a card of the pieces together, once for each variant.
 */
#include "tools/art/kit/recipe.h"
#include "tools/art/kit/sculpture.h"
#include "tools/art/kit/studio.h"
#include "tools/art/tackle/rod_model.h"
#include "tools/art/tackle/rod_skin.h"
#include "tools/bake/bake_step.h"
#include "tools/bake/pictures/atlas.h"

#include <fmt/format.h>

namespace tidelark::art {
namespace {

void bakeRods(BakeJob& job) {
    const RodRecipe recipe = readRodRecipe(job.yaml());
    const std::string path = job.resourcePath();
    Model model = modelRod(recipe.build, "tackle");
    // The model carries the skin of level 1; the loop below writes that level's skin as a file as
    // well.
    model.picture = paintRod(recipe, 1).png();
    job.addResource(path + "_model.glb", toGlb(model));

    // Levels differ only in texture, so one posed mesh serves all the cards.
    const Mesh portrait = poseRodForPortrait(recipe.build);
    for (int level = 1; level <= std::ssize(recipe.levels); ++level) {
        const Image skin = paintRod(recipe, level);
        job.addResource(fmt::format("{}_{}_skin.png", path, level), skin.png());
        const Image card = photograph(portrait, {.size = {448, 448}, .finish = Finish::Polished, .texture = &skin});
        // Shelves and tiles show a rod's card at most at its size.
        addPicture(job, fmt::format("{}_{}_card", path, level), card.raster(), {}, PictureLevels::Interface);
    }
}

/// Replaces every value that is the name of one of the variant's settings.
Yaml withVariant(Yaml yaml, const Yaml& variant) {
    // The whole value must match: with a setting `wood: pine`, the value `wood` becomes `pine`,
    // while a value that names no setting falls back to itself.
    if (yaml.isScalar()) yaml.scalar = variant[yaml.scalar].text(yaml.scalar);
    for (Yaml& item : yaml.items) item = withVariant(std::move(item), variant);
    return yaml;
}

void bakeSculptureAs(BakeJob& job, const Yaml& recipe, const std::string& path) {
    Mesh whole;
    for (const Yaml& piece : recipe.at("pieces")) {
        Model model;
        model.addMesh(piece.key, sculpt(recipeFrom<Sculpture>(piece)), recipe.at("material").text());
        job.addResource(fmt::format("{}_{}.glb", path, piece.key), toGlb(model));
        // The model is new for each piece, so its front node holds the mesh just added.
        whole.add(model.nodes.front().mesh);
    }
    if (!recipe["card"]) return;
    const auto degrees = recipeFrom<Vector3>(recipe["card"]);
    // The rightmost turn applies first: about y, then x, then z.
    whole.rotate(turn(degrees.z, zAxis) * turn(degrees.x, xAxis) * turn(degrees.y, yAxis));
    addPicture(job, path + "_card", photograph(whole, {.size = {512, 320}, .finish = Finish::Polished}).raster());
}

void bakeSculpture(BakeJob& job) {
    const Yaml recipe = job.yaml();
    recipe.allowOnly({"material", "pieces", "variants", "card"});
    // With variants the plain recipe is not baked, as its values may still be names of settings.
    if (!recipe["variants"]) bakeSculptureAs(job, recipe, job.resourcePath());
    for (const Yaml& variant : recipe["variants"])
        bakeSculptureAs(job, withVariant(recipe, variant), job.resourcePath() + "_" + variant.key);
}

// Must stay above the steps, which copy it while the file's globals are initialised from top to
// bottom.
const std::vector<std::string> code{"tools/art/kit", "tools/art/tackle"};
const BakeStep rodStep({.suffix = ".rods.yaml", .code = code, .run = bakeRods});
const BakeStep sculptureStep({.suffix = ".sculpture.yaml", .code = code, .run = bakeSculpture});

} // namespace
} // namespace tidelark::art
