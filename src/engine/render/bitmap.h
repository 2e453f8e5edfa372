// Pixels in main memory: rows from the top down, with straight alpha. Safe to make and use on a worker.
#pragma once

#include "engine/math/color.h"
#include "platform/errors.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tidelark {

struct InvalidPicture : Exception {
    using Exception::Exception;
};

/// `Gray` is one byte a pixel, which shaders read as the red channel.
enum class PixelFormat { Rgba, Gray };

class Bitmap {
public:
    static constexpr int MaxSide = 8192;

    Bitmap() = default;
    /// Every byte starts as zero.
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);
    Bitmap(int width, int height, Color32 fill);

    /// Reads a PNG or JPEG file's bytes. Throws `InvalidPicture` for anything else, and for a side above `MaxSide`.
    static Bitmap decode(std::string_view file);
    std::string encodePng() const;

    int width() const { return _size.x; }
    int height() const { return _size.y; }
    Vector2Int size() const { return _size; }
    bool empty() const { return _bytes.empty(); }
    PixelFormat format() const { return _format; }
    int bytesPerPixel() const { return _format == PixelFormat::Rgba ? 4 : 1; }

    std::span<std::uint8_t> bytes() { return _bytes; }
    std::span<const std::uint8_t> bytes() const { return _bytes; }
    std::span<std::uint8_t> row(int y) { return bytes().subspan(offset(0, y), rowLength()); }
    std::span<const std::uint8_t> row(int y) const { return bytes().subspan(offset(0, y), rowLength()); }

    // A position outside the picture throws `InvalidArgument`.
    Color32 pixel(int x, int y) const;
    void setPixel(int x, int y, Color32 color);
    Bitmap cropped(Vector2Int topLeft, Vector2Int size) const;
    /// Replaces the pixels under `source`, which must fit and have the same format.
    void paste(const Bitmap& source, Vector2Int topLeft);

    Bitmap resized(int width, int height) const;
    void flipVertically();

private:
    std::size_t rowLength() const { return std::size_t(_size.x) * bytesPerPixel(); }
    std::size_t offset(int x, int y) const;
    void requireArea(Vector2Int topLeft, Vector2Int size) const;

    Vector2Int _size{0};
    PixelFormat _format = PixelFormat::Rgba;
    std::vector<std::uint8_t> _bytes;
};

} // namespace tidelark
