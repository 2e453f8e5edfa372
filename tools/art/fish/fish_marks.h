// The patterns on a fish's flank: its scales and the layers of stripes and spots.
#pragma once

#include "tools/art/fish/fish_recipe.h"
#include "tools/art/kit/image.h"

namespace tidelark::art {

/// A point of the flank, in the recipe's units.
struct SkinPoint {
    float along = 0;
    float down = 0;
    /// Above the tip of the nose.
    float height = 0;
    /// With the skin peeled off and laid flat, so that a circle here is a circle on the fish.
    Vector2 flat;
    /// Flat units for each unit of `down`, on the middle of the flank.
    float depthScale = 1;
};

struct ScaleSample {
    /// From about -1 in the shadow of the scale before to 1 on its own bright edge.
    float relief = 0;
    /// From the point to the middle of its scale, in flat units.
    Vector2 toCentre;
    float identity = 0;
};

ScaleSample sampleScales(Vector2 flat, float scaleSize);
Rgb applyMark(Rgb skin, const MarkRecipe& mark, const SkinPoint& point, int seed);

} // namespace tidelark::art
