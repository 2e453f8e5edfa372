// SVG drawings to sprites. The root element may carry data-slice="left top right bottom" (or one number for all four),
// in the units of its width and height, and data-scale="2" for two pixels to the unit.
#pragma once

#include "tools/bake/bake_step.h"
#include "tools/bake/pictures/raster.h"

namespace tidelark {

/// A sprite holds no level finer than a design pixel of the screen, in an atlas or on its own; a picture keeps every
/// pixel, for one that a screen shows larger than it is.
enum class SpritePlacement { AtlasWhenSmall, StandAlone, Picture };

Raster rasterizeSvg(std::string_view svg, float scale = 1);
void addSvg(BakeJob& job, const std::string& path, std::string_view svg, SpritePlacement placement);

} // namespace tidelark
