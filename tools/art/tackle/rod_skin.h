// The texture of one level of rod. Its alpha is polish, and 0 where the level does not have that part yet.
#pragma once

#include "tools/art/tackle/rod_recipe.h"

namespace tidelark::art {

struct RodAtlas {
    enum class Swatch { Metal, Reel, Line, Rubber, Collars, Crown, Jewel, Count };

    static constexpr Patch pole{{0.03f, 0}, {0.3f, 1}};
    static constexpr Patch grip{{0.4f, 0}, {0.35f, 1}};

    static Vector2 uvOf(Swatch swatch) {
        return {0.9f, (static_cast<float>(swatch) + 0.5f) / static_cast<float>(Swatch::Count)};
    }
    /// Where a guide sits, from 0 at the grip to 1 at the tip. They crowd towards the tip, which bends most.
    static float guidePlace(int guide, int count) { return 1 - std::pow(1 - share(guide + 1, count), 1.35f); }
};

/// `level` counts from 1.
Image paintRod(const RodRecipe& recipe, int level);

} // namespace tidelark::art
