// Pictures that shaders sample. Texture coordinates start at the bottom left corner.
#pragma once

#include "engine/content/asset.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu/gpu_cache.h"

#include <functional>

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
    /// Draws the whole picture of a texture kept on the card alone.
    using Redraw = std::function<Bitmap(const Texture&)>;

    explicit Texture(Bitmap bitmap = Bitmap(1, 1, Color::white), TextureSettings settings = {});
    /// A picture that is changed a piece at a time and holds no copy of its own, such as a glyph atlas: each piece that
    /// `paste` is given waits only until it goes to the card. It starts clear; a card that needs the picture after the
    /// first gets it from `redraw`. Not for an interface picture with levels.
    static Ref<Texture> keptOnCard(Vector2Int size, PixelFormat format, TextureSettings settings, Redraw redraw);

    /// What a sampler reads when nothing is bound to it.
    static const Ref<Texture>& white();

    Vector2Int size() const { return _size; }
    int width() const { return _size.x; }
    int height() const { return _size.y; }
    const TextureSettings& settings() const { return _settings; }
    void setSettings(TextureSettings settings);

    /// Empty for a render target and a texture kept on the card.
    const Bitmap& bitmap() const { return _bitmap; }
    void setBitmap(Bitmap bitmap);
    PixelFormat format() const { return _format; }
    /// Replaces part of the picture. Only the rows that changed go to the card again.
    void paste(const Bitmap& source, Vector2Int topLeft);
    bool isKeptOnCard() const { return bool(_redraw); }
    /// The whole picture of one kept on the card, drawn anew.
    Bitmap redrawn() const { return _redraw(*this); }

protected:
    Texture(Vector2Int size, TextureSettings settings) : _size(size), _settings(settings) {}

private:
    friend class GpuTexture;

    struct Piece {
        Bitmap pixels;
        Vector2Int topLeft;
    };

    Bitmap _bitmap;
    Vector2Int _size;
    TextureSettings _settings;
    PixelFormat _format = PixelFormat::Rgba;
    mutable int _firstStaleRow = 0, _endStaleRow = 0;
    Redraw _redraw;
    mutable std::vector<Piece> _pieces;
    mutable bool _wasOnCard = false;
    GpuCache _gpu;
};

} // namespace tidelark
