// Pictures that the content host serves one by one. `x.hosted.yaml` maps each file's name to the drawing it is made of.
#include "tools/bake/bake_step.h"
#include "tools/bake/pictures/svg.h"

namespace tidelark {
namespace {

void drawHostedPictures(BakeJob& job) {
    for (const Yaml& picture : job.yaml())
        job.add({BakeOutput::Area::Hosted, picture.key, rasterizeSvg(job.read(picture.text()), 1).toPng()});
}

const BakeStep
    step({.suffix = ".hosted.yaml", .code = {"tools/bake/files", "tools/bake/pictures"}, .run = drawHostedPictures});

} // namespace
} // namespace tidelark
