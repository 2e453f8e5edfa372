// Small things put together in a recipe from simple solids: the lure, the reward case, a lighthouse, a heron.
#pragma once

#include "tools/art/kit/mesh.h"
#include "tools/common/yaml.h"

namespace tidelark::art {

enum class Shape {
    /// `size` and `rounding`.
    Box,
    Ball,
    /// A box whose top narrows to a ridge along x.
    Roof,
    /// `size` is its diameter, thickness and depth; it lies in the xy plane.
    Ring,
    /// A wall of `size` with a round-topped opening, `rounding` wide.
    Arch,
    /// Runs smoothly through `points`, each x, y, z and a radius.
    Limb,
    /// Turned about y from `outline`, whose points are a radius and a height.
    Turned,
    /// A flat piece with the convex `outline` in the xy plane.
    Sheet,
};

struct SculpturePart {
    Shape shape = Shape::Box;
    Vector3 at;
    Vector3 size{1};
    /// Degrees about x, then y, then z.
    Vector3 turn;
    /// For tackle its alpha is the polish.
    Rgba color{1};
    float rounding = 0;
    std::vector<Vector4> points;
    std::vector<Vector2> outline;
    /// Adds its mirror image across x = 0.
    bool mirrored = false;
    int copies = 1;
    /// From one copy to the next.
    Vector3 step;
};

using Sculpture = std::vector<SculpturePart>;

void read(const Yaml& yaml, SculpturePart& part);
Mesh sculpt(const Sculpture& sculpture);

} // namespace tidelark::art
