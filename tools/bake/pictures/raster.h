// Pixels in memory: eight-bit RGBA with straight alpha, top row first.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tidelark {

struct Raster {
    using Pixel = std::array<uint8_t, 4>;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Raster() = default;
    Raster(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}
    static Raster fromPng(std::string_view png);

    Pixel& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// Gives clear pixels the colour of a visible neighbour, so that filtering leaves no dark fringe.
    void bleedColors();
    std::string toPng() const;
};

} // namespace tidelark
