// Turns the coverage of a shape into the distance to its edge, from which it can be drawn sharply at any size.
#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tidelark {

/// The result is `reduction` times smaller each way than `size`. It holds 128 on the edge, and reaches 255 inside and
/// 0 outside at `spread` of its own pixels from there.
std::vector<std::uint8_t> distanceField(std::span<const std::uint8_t> coverage, Vector2Int size, int reduction,
                                        int spread);

} // namespace tidelark
