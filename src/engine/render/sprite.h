// A picture for the interface or for particles: a rectangle of a texture, usually of an atlas.
#pragma once

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace tidelark {

/// The margins, in pixels, that keep their size when the sprite is stretched.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

class Sprite : public Asset {
public:
    Sprite() = default;
    /// Shows the whole texture.
    explicit Sprite(Ref<Texture> texture);

    /// `rect` as texture coordinates.
    Rect uvRect() const;
    /// The natural size, in canvas or world units.
    Vector2 size() const { return rect.size() / pixelsPerUnit; }

    Ref<Texture> texture;
    /// In pixels from the texture's bottom left corner.
    Rect rect;
    SpriteBorder border;
    float pixelsPerUnit = 1;
};

} // namespace tidelark
