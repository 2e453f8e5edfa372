// Models a species from its recipe. The mouth is at the origin and the body lies along -z, in metres.
#pragma once

#include "tools/art/fish/fish_recipe.h"
#include "tools/art/kit/model.h"

namespace tidelark::art {

Model modelFish(const FishRecipe& recipe);
/// The picture on its cards: swimming to the right and a little upwards.
Image photographFish(const FishRecipe& recipe, const Model& model, const Image& skin);

} // namespace tidelark::art
