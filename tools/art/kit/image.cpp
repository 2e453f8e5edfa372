/*
 * Combines, resamples and converts floating-point pictures. Colour is stored apart from alpha, so
 * `over` and `halved` weigh each colour by its alpha and divide that out again at the end.
 * Rounding to bytes happens only in `raster`.
 */
#include "tools/art/kit/image.h"

namespace tidelark::art {

Rgba over(Rgba top, Rgba bottom) {
    // A top of alpha 0.5 over an opaque bottom gives below = 0.5 and alpha = 1, an even mix.
    const float below = bottom.a * (1 - top.a), alpha = top.a + below;
    if (alpha <= 0) return bottom;
    return {(Rgb(top) * top.a + Rgb(bottom) * below) / alpha, alpha};
}

Rgba Image::sample(Vector2 uv) const {
    // Pixel centres lie at halves: in a width of 4, u = 0.5 becomes 1.5, midway between pixels 1
    // and 2. Clamping repeats the border pixels outwards.
    const Vector2 place = glm::clamp(uv * size() - 0.5f, Vector2(0), size() - 1.f);
    const Vector2Int low(place), high = glm::min(low + 1, Vector2Int(_width - 1, _height - 1));
    const Vector2 blend = place - Vector2(low);
    return mix(mix(at(low.x, low.y), at(high.x, low.y), blend.x), mix(at(low.x, high.y), at(high.x, high.y), blend.x),
               blend.y);
}

void Image::blend(int x, int y, Rgba color) {
    at(x, y) = over(color, at(x, y));
}

Image Image::halved() const {
    Image half(_width / 2, _height / 2);
    for (int y = 0; y < half._height; ++y) {
        for (int x = 0; x < half._width; ++x) {
            Rgba sum;
            for (int corner = 0; corner < 4; ++corner) {
                const Rgba pixel = at(2 * x + corner % 2, 2 * y + corner / 2);
                sum += Rgba(Rgb(pixel) * pixel.a, pixel.a);
            }
            // One opaque red pixel among three clear ones gives pure red at alpha 0.25.
            if (sum.a > 0) half.at(x, y) = Rgba(Rgb(sum) / sum.a, sum.a / 4);
        }
    }
    return half;
}

void Image::bleedUpwards() {
    // Going from the bottom up lets a colour climb through several clear rows.
    for (int y = _height - 2; y >= 0; --y)
        for (int x = 0; x < _width; ++x)
            if (at(x, y).a <= 0) at(x, y) = Rgba(Rgb(at(x, y + 1)), 0);
}

Raster Image::raster() const {
    Raster raster(_width, _height);
    for (size_t i = 0; i < _pixels.size(); ++i)
        for (int channel = 0; channel < 4; ++channel)
            // Saturated, so never below zero, where adding a half would round wrongly.
            // NOLINTNEXTLINE(bugprone-incorrect-roundings)
            raster.pixels[i][channel] = static_cast<uint8_t>(saturate(_pixels[i][channel]) * 255 + 0.5f);
    return raster;
}

} // namespace tidelark::art
