// The rods of one location. They share a model, because an upgrade only swaps the material of the rod in hand; a
// level's texture gives it its colours and reveals the ornaments that it has earned.
#pragma once

#include "tools/art/kit/image.h"
#include "tools/common/yaml.h"

namespace tidelark::art {

/// Metres from the reel seat, which is where the hand is.
struct RodBuild {
    float length = 2.1f;
    float butt = 0.36f;
    /// Multiplies the thickness of the pole.
    float girth = 1;
    float reelSize = 1;
    int guides = 6;
};

struct RodLevel {
    /// From the grip to the tip.
    std::vector<Rgb> pole;
    Rgb wraps;
    Rgb grip;
    Rgb metal;
    Rgb reel;
    bool bamboo = false;
};

struct RodRecipe {
    RodBuild build;
    std::vector<RodLevel> levels;
};

RodRecipe readRodRecipe(const Yaml& yaml);

} // namespace tidelark::art
