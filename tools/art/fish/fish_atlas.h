// Where each part of a fish lies in its one texture.
#pragma once

#include "tools/art/fish/fish_recipe.h"
#include "tools/art/kit/image.h"

namespace tidelark::art {

struct FinPatch {
    Patch patch;
    int rayCount = 0;
    Rgb color;
    /// How deeply the edge dips between two rays, as a share of the height.
    float scallop = 0.03f;
    /// The fin's rough width and height on the fish, which keeps its spots round; zero for a fin without spots.
    Vector2 spottedSize;
};

struct FishAtlas {
    static constexpr Vector2Int size{1024, 512};
    static constexpr Patch body{{0, 0}, {1, 0.6875f}};
    static constexpr Patch eye{{0, 0.6875f}, {0.125f, 0.25f}};
    /// White, for the parts that are coloured by their vertices.
    static constexpr Patch plain{{0, 0.9375f}, {0.125f, 0.0625f}};

    explicit FishAtlas(const FishRecipe& recipe);

    std::vector<FinPatch> dorsalFins;
    std::vector<FinPatch> analFins;
    FinPatch tail;
    FinPatch pectoral;
    FinPatch pelvic;
};

} // namespace tidelark::art
