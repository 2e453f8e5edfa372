// A fish's skeleton and its clips. The hook joint is in the mouth, at the origin, and no clip moves it, so that a
// caught fish stays on the hook however it thrashes.
#pragma once

#include "tools/art/fish/fish_recipe.h"
#include "tools/art/kit/model.h"

namespace tidelark::art {

struct FishRig {
    static constexpr int hook = 0;
    static constexpr int firstSpine = 1;
    static constexpr int spineCount = 10;
    static constexpr int rightFin = firstSpine + spineCount;
    static constexpr int leftFin = rightFin + 1;

    /// How a point of the body or of a fin on the midline follows the spine.
    static Binding bindingAt(float along);
    /// A model with the joints and clips but no mesh yet. `shoulder` is the base of the right pectoral fin, in metres.
    static Model build(const FishRecipe& recipe, Vector3 shoulder);
};

} // namespace tidelark::art
