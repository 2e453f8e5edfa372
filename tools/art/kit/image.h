// A picture being painted: floating-point colours as the screen shows them, straight alpha, row 0 at the top.
#pragma once

#include "tools/art/kit/shaping.h"
#include "tools/bake/pictures/raster.h"

#include <string>
#include <vector>

namespace tidelark::art {

using Rgb = Vector3;
using Rgba = Vector4;

constexpr Rgb rgb(uint32_t hex) {
    return Rgb(float(hex >> 16) / 255, float(hex >> 8 & 0xFF) / 255, float(hex & 0xFF) / 255);
}

/// A rectangle of a texture, in texture coordinates.
struct Patch {
    Vector2 corner{0, 0};
    Vector2 size{1, 1};

    /// Keeps clear of the border, so that filtering does not pull in the neighbouring patch.
    Vector2 at(float u, float v) const { return corner + margin + (size - 2 * margin) * Vector2(u, v); }
    Vector2 inverse(Vector2 uv) const { return glm::clamp((uv - corner - margin) / (size - 2 * margin), 0.f, 1.f); }

    static constexpr float margin = 0.006f;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {}) : _width(width), _height(height), _pixels(width * height, fill) {}

    int width() const { return _width; }
    int height() const { return _height; }
    Vector2 size() const { return Vector2(_width, _height); }
    Rgba& at(int x, int y) { return _pixels[y * _width + x]; }
    const Rgba& at(int x, int y) const { return _pixels[y * _width + x]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    Rgba sample(Vector2 uv) const;

    /// Sets every pixel to `brush(uv)`.
    template <typename Brush>
    void paint(Brush brush) {
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x) at(x, y) = brush((Vector2(x, y) + 0.5f) / size());
    }

    /// Sets every pixel of the patch to `brush(place in the patch)`.
    template <typename Brush>
    void paint(const Patch& patch, Brush brush) {
        const Vector2Int first(glm::round(patch.corner * size())),
            end(glm::round((patch.corner + patch.size) * size()));
        for (int y = first.y; y < end.y; ++y)
            for (int x = first.x; x < end.x; ++x) at(x, y) = brush(patch.inverse((Vector2(x, y) + 0.5f) / size()));
    }

    /// Lays a colour over a pixel.
    void blend(int x, int y, Rgba color);
    Image halved() const;
    /// Gives clear pixels the colour of the nearest painted one below, so that filtering leaves no dark fringe.
    void bleedUpwards();

    Raster raster() const;
    std::string png() const { return raster().toPng(); }

private:
    int _width = 0;
    int _height = 0;
    std::vector<Rgba> _pixels;
};

Rgba over(Rgba top, Rgba bottom);

} // namespace tidelark::art
