// A rod's skeleton and its clips. At rest the rod lies along +z with the reel seat at the origin; the clips hold it
// before an eye that is at the origin and looks along +z.
#pragma once

#include "tools/art/kit/model.h"
#include "tools/art/tackle/rod_recipe.h"

namespace tidelark::art {

struct RodRig {
    static constexpr int hand = 0;
    static constexpr int firstPole = 1;
    static constexpr int poleCount = 14;
    static constexpr int rotor = firstPole + poleCount;
    static constexpr int crank = rotor + 1;
    /// Where the grip ends and the bare pole begins.
    static constexpr float poleStart = 0.19f;

    static Vector3 reelCentre(const RodBuild& build) { return {0, -0.012f * build.girth - 0.07f * build.reelSize, 0}; }
    static Binding bindingAt(const RodBuild& build, float z);
    static Model build(const RodBuild& build);
    /// The curve in which the rod is photographed.
    static ModelClip portrait();
};

} // namespace tidelark::art
