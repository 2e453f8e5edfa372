#include "engine/render/texture.h"

#include <algorithm>

namespace tidelark {

Texture::Texture(Bitmap bitmap, TextureSettings settings) : _settings(settings) {
    setBitmap(std::move(bitmap));
}

const Ref<Texture>& Texture::white() {
    static const Ref<Texture> texture = makeRef<Texture>();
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
    _gpu.clear();
}

void Texture::paste(const Bitmap& source, Vector2Int topLeft) {
    _bitmap.paste(source, topLeft);
    const bool wasStale = _firstStaleRow < _endStaleRow;
    _firstStaleRow = wasStale ? std::min(_firstStaleRow, topLeft.y) : topLeft.y;
    _endStaleRow = std::max(_endStaleRow, topLeft.y + source.height());
}

} // namespace tidelark
