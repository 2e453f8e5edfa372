/*
 * Checks, decodes and edits pictures kept as rows of bytes. A file passes a signature test, a test
 * for missing data and a size test on its header before any pixels are allocated; then the plain
 * PNG decoder is tried, and the general one takes what it declines. Pixel, crop and paste
 * operations go through requireArea, so bad coordinates throw InvalidArgument, while bad files
 * throw InvalidPicture.
 */
#include "engine/render/bitmap.h"

#include "platform/codec/png.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_resize.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace tidelark {

namespace {

// The decoder knows more formats, which nothing here needs and hostile files could use.
bool isPngOrJpeg(std::string_view file) {
    return file.starts_with("\x89PNG\r\n\x1a\n") || file.starts_with("\xff\xd8\xff");
}

// The decoder would pad a JPEG that was cut short with grey and call it a success.
bool isCutShort(std::string_view file) {
    if (!file.starts_with("\xff\xd8")) return false;
    // Searching from the last scan marker passes over the end marker of a thumbnail embedded
    // earlier in the file.
    const auto lastScan = file.rfind("\xff\xda");
    return lastScan == file.npos || file.find("\xff\xd9", lastScan) == file.npos;
}

} // namespace

Bitmap::Bitmap(int width, int height, PixelFormat format) : _size(width, height), _format(format) {
    if (width < 0 || height < 0 || width > MaxSide || height > MaxSide)
        throw InvalidArgument(fmt::format("A picture cannot be {}x{} pixels.", width, height));
    _bytes.resize(rowLength() * height);
}

Bitmap::Bitmap(int width, int height, Color32 fill) : Bitmap(width, height) {
    // Steps by one Color32, so the default format must store pixels in exactly that layout.
    for (std::size_t at = 0; at < _bytes.size(); at += sizeof fill) std::memcpy(&_bytes[at], &fill, sizeof fill);
}

Bitmap Bitmap::decode(std::string_view file) {
    if (!isPngOrJpeg(file) || file.size() > INT_MAX) throw InvalidPicture("The picture is neither a PNG nor a JPEG.");
    const auto* data = reinterpret_cast<const stbi_uc*>(file.data());
    int width = 0, height = 0, channels = 0;
    if (isCutShort(file) || !stbi_info_from_memory(data, int(file.size()), &width, &height, &channels))
        throw InvalidPicture("The picture is damaged.");
    // Tested before the constructor would, so that a bad file is reported as InvalidPicture and
    // not as InvalidArgument.
    if (width > MaxSide || height > MaxSide)
        throw InvalidPicture(fmt::format("The picture is too large: {}x{} pixels.", width, height));

    // A plain PNG goes straight into its bitmap; the decoder below holds the picture two or three times over at once,
    // which for a location's scenery was tens of megabytes.
    if (file.starts_with("\x89PNG")) {
        Bitmap bitmap(width, height);
        if (decodePlainPng(file, width, height, bitmap._bytes)) return bitmap;
    }
    // The 4 asks for RGBA whatever the file holds, so the result fills the bitmap exactly; the
    // pointer frees it even if the bitmap's constructor throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(data, int(file.size()), &width, &height, &channels, 4), &stbi_image_free);
    if (!pixels) throw InvalidPicture("The picture is damaged.");
    Bitmap bitmap(width, height);
    std::copy_n(pixels.get(), bitmap._bytes.size(), bitmap._bytes.data());
    return bitmap;
}

std::string Bitmap::encodePng() const {
    if (empty()) throw InvalidPicture("The picture could not be encoded.");
    return tidelark::encodePng(width(), height(), bytesPerPixel(), _bytes);
}

Color32 Bitmap::pixel(int x, int y) const {
    const std::uint8_t* at = &_bytes[offset(x, y)];
    return _format == PixelFormat::Rgba ? Color32(at[0], at[1], at[2], at[3]) : Color32(at[0], at[0], at[0]);
}

void Bitmap::setPixel(int x, int y, Color32 color) {
    // Copies only as many leading bytes as the format has: with one byte per pixel, (90, 10, 20)
    // keeps just 90.
    std::memcpy(&_bytes[offset(x, y)], &color, bytesPerPixel());
}

Bitmap Bitmap::cropped(Vector2Int topLeft, Vector2Int size) const {
    requireArea(topLeft, size);
    Bitmap part(size.x, size.y, _format);
    // A crop of 0x2 at (4, 0) in a 4x4 picture is valid, but offset would throw there, as it wants
    // a whole pixel.
    if (part.empty()) return part;
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&_bytes[offset(topLeft.x, topLeft.y + y)], part.rowLength(), part.row(y).data());
    return part;
}

void Bitmap::paste(const Bitmap& source, Vector2Int topLeft) {
    // Both checks come before the first copy, so a refused paste changes nothing.
    requireArea(topLeft, source.size());
    if (source._format != _format) throw InvalidArgument("The pictures differ in format.");
    if (source.empty()) return;
    for (int y = 0; y < source.height(); ++y)
        std::ranges::copy(source.row(y), &_bytes[offset(topLeft.x, topLeft.y + y)]);
}

Bitmap Bitmap::resized(int newWidth, int newHeight) const {
    Bitmap result(newWidth, newHeight, _format);
    if (empty() || result.empty()) return result;
    // Naming the alpha channel makes the filter weight colours by it, so hidden colours of
    // transparent pixels do not bleed into their neighbours.
    const int alphaChannel = _format == PixelFormat::Rgba ? 3 : STBIR_ALPHA_CHANNEL_NONE;
    stbir_resize_uint8_generic(_bytes.data(), width(), height(), 0, result._bytes.data(), newWidth, newHeight, 0,
                               bytesPerPixel(), alphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return result;
}

void Bitmap::flipVertically() {
    if (empty()) return;
    for (int y = 0; y < height() / 2; ++y) std::ranges::swap_ranges(row(y), row(height() - 1 - y));
}

std::size_t Bitmap::offset(int x, int y) const {
    requireArea({x, y}, {1, 1});
    return y * rowLength() + std::size_t(x) * bytesPerPixel();
}

void Bitmap::requireArea(Vector2Int topLeft, Vector2Int size) const {
    // Subtracting avoids the overflow that topLeft + size could reach. In a width of 10, x = 8
    // leaves 2, so a size of 3 throws.
    if (topLeft.x < 0 || topLeft.y < 0 || size.x < 0 || size.y < 0 || size.x > width() - topLeft.x ||
        size.y > height() - topLeft.y)
        throw InvalidArgument(fmt::format("{}x{} pixels at ({}, {}) lie outside a picture of {}x{}.", size.x, size.y,
                                          topLeft.x, topLeft.y, width(), height()));
}

} // namespace tidelark
