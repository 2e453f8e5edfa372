// The water of a place. Its reflection, depth colour and the blend between them depend only on where the angler
// looks, so they are painted once; the shader then just pushes the look-up about with its ripples.
#pragma once

#include "tools/art/scenery/land_painter.h"

namespace tidelark::art {

struct Backdrop {
    Image sky;
    Image clouds;
    PaintedLand land;

    Rgb colorAt(float bearing, float slope) const;
};

/// Laid out as `DomeView` says.
Image paintWater(const WaterRecipe& water, const Backdrop& backdrop);
/// A tile of waves: red and green are their slope, blue is bright where they focus the light.
Image paintRipples(int seed, int octaves);
/// The view for the list of locations.
Image paintThumbnail(const Backdrop& backdrop, const Image& water);

} // namespace tidelark::art
