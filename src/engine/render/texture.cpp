/*
 * Holds a texture's pixels and notes what the card has yet to receive: a range of stale rows where
 * the texture has its own bitmap, a queue of pieces where it is kept on the card. Replacing the
 * picture or the settings clears the GPU cache instead.
 */
#include "engine/render/texture.h"

#include <algorithm>

namespace tidelark {

Texture::Texture(Bitmap bitmap, TextureSettings settings) : _settings(settings) {
    setBitmap(std::move(bitmap));
}

Ref<Texture> Texture::keptOnCard(Vector2Int size, PixelFormat format, TextureSettings settings, Redraw redraw) {
    if (settings.interface && settings.filter == TextureFilter::Mipmapped)
        throw InvalidArgument("A picture kept on the card has all its levels there.");
    // The one-pixel bitmap only carries the format through the constructor and is dropped at once.
    // `_redraw` has to be set after that, because setBitmap clears it.
    const auto texture = makeRef<Texture>(Bitmap(1, 1, format), settings);
    texture->_bitmap = {};
    texture->_size = size;
    texture->_redraw = std::move(redraw);
    return texture;
}

const Ref<Texture>& Texture::white() {
    static thread_local const Ref<Texture> texture = makeRef<Texture>();
    return texture;
}

void Texture::setSettings(TextureSettings settings) {
    _settings = settings;
    _gpu.clear();
}

void Texture::setBitmap(Bitmap bitmap) {
    if (bitmap.empty()) throw InvalidArgument("A texture needs at least one pixel.");
    _bitmap = std::move(bitmap);
    _size = _bitmap.size();
    _format = _bitmap.format();
    _redraw = nullptr;
    _pieces.clear();
    _gpu.clear();
}

void Texture::paste(const Bitmap& source, Vector2Int topLeft) {
    if (_redraw) return _pieces.push_back({source, topLeft});
    _bitmap.paste(source, topLeft);
    // An empty range must not take part in the minimum: from 0 and 0, pasting 4 rows at y 10 gives
    // 10 up to 14, not 0 up to 14.
    const bool wasStale = _firstStaleRow < _endStaleRow;
    _firstStaleRow = wasStale ? std::min(_firstStaleRow, topLeft.y) : topLeft.y;
    _endStaleRow = std::max(_endStaleRow, topLeft.y + source.height());
}

} // namespace tidelark
