// Models a spinning rod with its grip, guides and reel, as one skinned mesh named "rod".
#pragma once

#include "tools/art/kit/model.h"
#include "tools/art/tackle/rod_recipe.h"

namespace tidelark::art {

Model modelRod(const RodBuild& build, const std::string& material);
/// A short, stout likeness of the rod for its picture: in true proportion it would be a hairline.
Mesh poseRodForPortrait(const RodBuild& build);

} // namespace tidelark::art
