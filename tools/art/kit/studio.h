// Photographs a mesh for the interface, without a graphics device: a small software rasteriser with fixed lights.
#pragma once

#include "tools/art/kit/mesh.h"

#include <optional>

namespace tidelark::art {

/// What the alpha of a mesh's colours and texture means.
enum class Finish {
    /// Opacity; everything gleams. The fish shader's look.
    Wet,
    /// Polish, from matt to metal, with 0 for a part that is left out. The tackle shader's look.
    Polished,
    /// Nothing; the mesh is matt and lit from the right, like the land.
    Sunlit,
};

struct Shot {
    Vector2Int size;
    Finish finish = Finish::Wet;
    const Image* texture = nullptr;
    /// The part of the mesh's xy plane to show, as left, bottom, right, top; all of the mesh when empty.
    std::optional<Vector4> window;
};

/// The mesh seen along +z, centred and filling the picture, on a clear ground.
Image photograph(const Mesh& mesh, const Shot& shot);

} // namespace tidelark::art
