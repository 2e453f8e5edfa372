/*
 * Registers two bake steps, picked by file suffix. One turns a place recipe into its textures, its
 * two models and a thumbnail; the other turns a ripple recipe into a single tile. A place's
 * resources share the job's path as a prefix and differ in their endings.
 */
#include "tools/art/scenery/place_models.h"
#include "tools/art/scenery/sky_painter.h"
#include "tools/art/scenery/water_painter.h"
#include "tools/bake/bake_step.h"
#include "tools/bake/pictures/atlas.h"

namespace tidelark::art {
namespace {

void addThumbnail(BakeJob& job, const std::string& place, const Image& picture) {
    addPicture(job, "location_thumbnails/ui_locationThumbnail_" + place, picture.raster());
}

void bakePlace(BakeJob& job) {
    const PlaceRecipe recipe = readPlaceRecipe(job.yaml());
    const std::string name = job.resourcePath();
    // The sky, clouds and land come first, because the water and the thumbnail are painted from
    // them, and `modelSurface` cuts its panels to the land's image.
    const Backdrop backdrop{paintSky(recipe.sky), paintClouds(recipe.sky, recipe.seed), paintLand(recipe)};
    const Image water = paintWater(recipe.water, backdrop);
    job.addResource(name + "_sky.png", backdrop.sky.png());
    job.addResource(name + "_clouds.png", backdrop.clouds.png());
    job.addResource(name + "_land.png", backdrop.land.image.png());
    job.addResource(name + "_water.png", water.png());
    job.addResource(name + "_surface.glb", toGlb(modelSurface(recipe, backdrop.land)));
    job.addResource(name + "_murk.png", paintDepths(recipe).png());
    job.addResource(name + "_depths.glb", toGlb(modelDepths(recipe)));
    addThumbnail(job, name, paintThumbnail(backdrop, water));
}

void bakeRipples(BakeJob& job) {
    const Yaml recipe = job.yaml();
    const Image tile = paintRipples(int(recipe.at("seed").integer()), int(recipe.at("octaves").integer()));
    job.addResource(job.resourcePath() + ".png", tile.png());
}

// Must stay above the two steps, which read it while they are constructed: globals in one file are
// initialised from top to bottom.
const std::vector<std::string> code{"tools/art/kit", "tools/art/scenery"};
const BakeStep placeStep({.suffix = ".place.yaml", .code = code, .run = bakePlace});
const BakeStep rippleStep({.suffix = ".ripples.yaml", .code = code, .run = bakeRipples});

} // namespace
} // namespace tidelark::art
