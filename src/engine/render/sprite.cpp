/*
 * Builds sprites over whole textures and converts their pixel rectangles to texture coordinates.
 */
#include "engine/render/sprite.h"

namespace tidelark {

// The size is read from the member because `whole` has been moved from by then, so `texture` must
// stay declared before `rect`.
Sprite::Sprite(Ref<Texture> whole) : texture(std::move(whole)), rect(Rect::fromMinSize({}, texture->size())) {}

Rect Sprite::uvRect() const {
    if (!texture) return {0, 0, 1, 1};
    const Vector2 pixels = texture->size();
    return Rect::fromMinSize(rect.min() / pixels, rect.size() / pixels);
}

} // namespace tidelark
