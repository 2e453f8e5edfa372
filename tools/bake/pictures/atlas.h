// Sprites: small pictures share atlas pages, large ones stand alone. Either way the game finds a ".sprite" file that
// says where the pixels are.
#pragma once

#include "tools/bake/bake_step.h"
#include "tools/bake/pictures/raster.h"

namespace tidelark {

struct SpriteShape {
    /// The slice borders in pixels: left, top, right, bottom.
    std::array<float, 4> border{};
    float pixelsPerUnit = 1;
};

struct AtlasSprite {
    std::string name;
    SpriteShape shape;
    Raster raster;

    /// The form in which a sprite waits in the cache for the packing.
    std::string encode() const;
    static AtlasSprite decode(std::string name, std::string_view bytes);
};

/// How much of a picture with a texture of its own the card holds.
enum class PictureLevels {
    /// Every pixel, for a picture that a screen may show larger than it is, such as one that covers it.
    All,
    /// No level finer than a design pixel of the screen, as in the atlases: for a picture that the interface shows at
    /// most at its size.
    Interface,
};

void addAtlasSprite(BakeJob& job, const AtlasSprite& sprite);
/// Adds `path`.png and `path`.sprite.
void addPicture(BakeJob& job, const std::string& path, const Raster& raster, const SpriteShape& shape = {},
                PictureLevels levels = PictureLevels::All);

/// Adds the pages `name`_0.png and on, and a ".sprite" file for each sprite.
void packAtlases(BakeJob& job, const std::string& name, std::vector<AtlasSprite> sprites);

} // namespace tidelark
