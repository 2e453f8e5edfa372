// Pictures that shaders sample. Texture coordinates start at the bottom left corner.
#pragma once

#include "engine/content/asset.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu/gpu_cache.h"

namespace tidelark {

/// `Mipmapped` is for pictures that are seen at well under half their size.
enum class TextureFilter { Nearest, Bilinear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

struct TextureSettings {
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    /// Shaders read the colours times their alpha, which filters without fringes. Off where alpha is not opacity.
    bool premultiply = true;
    /// Drawn on screen canvases at its size in design pixels: a mipmapped one then leaves out the levels finer than the
    /// screen can show.
    bool interface = false;
};

class Texture : public Asset {
public:
    explicit Texture(Bitmap bitmap = Bitmap(1, 1, Color::white), TextureSettings settings = {});

    /// What a sampler reads when nothing is bound to it.
    static const Ref<Texture>& white();

    Vector2Int size() const { return _size; }
    int width() const { return _size.x; }
    int height() const { return _size.y; }
    const TextureSettings& settings() const { return _settings; }
    void setSettings(TextureSettings settings);

    /// Empty for a render target.
    const Bitmap& bitmap() const { return _bitmap; }
    void setBitmap(Bitmap bitmap);
    /// Replaces part of the picture. Only the rows that changed go to the card again.
    void paste(const Bitmap& source, Vector2Int topLeft);

protected:
    Texture(Vector2Int size, TextureSettings settings) : _size(size), _settings(settings) {}

private:
    friend class GpuTexture;

    Bitmap _bitmap;
    Vector2Int _size;
    TextureSettings _settings;
    mutable int _firstStaleRow = 0, _endStaleRow = 0;
    GpuCache _gpu;
};

} // namespace tidelark
