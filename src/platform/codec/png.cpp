#include "platform/codec/png.h"

#include "platform/codec/compression.h"
#include "platform/errors.h"

#include <string_view>

namespace tidelark {
namespace {

void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += char(value >> shift);
}

void appendChunk(std::string& file, std::string_view type, std::string_view data) {
    appendBigEndian(file, std::uint32_t(data.size()));
    const std::size_t start = file.size();
    file.append(type).append(data);
    appendBigEndian(file, crc32(std::string_view(file).substr(start)));
}

} // namespace

std::string encodePng(int width, int height, int channels, std::span<const std::uint8_t> pixels) {
    if (width <= 0 || height <= 0 || (channels != 1 && channels != 4) ||
        pixels.size() != std::size_t(width) * height * channels)
        throw InvalidArgument("The pixels do not make a picture.");

    // Each row is stored as its difference from the pixel to its left, which packs well and costs almost nothing.
    const std::size_t rowLength = std::size_t(width) * channels;
    std::string rows;
    rows.reserve((rowLength + 1) * height);
    for (std::size_t start = 0; start < pixels.size(); start += rowLength) {
        const auto row = pixels.subspan(start, rowLength);
        rows += char(1);
        for (std::size_t at = 0; at < rowLength; ++at)
            rows += char(at < std::size_t(channels) ? row[at] : row[at] - row[at - channels]);
    }

    std::string header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    constexpr char eightBits = 8, gray = 0, rgba = 6;
    header += {eightBits, channels == 4 ? rgba : gray, 0, 0, 0};

    std::string file = "\x89PNG\r\n\x1a\n";
    appendChunk(file, "IHDR", header);
    // The fastest packing costs a fifth of the default's time, in a file a few percent larger.
    appendChunk(file, "IDAT", compress(rows, Compression::Zlib, CompressionEffort::Fastest));
    appendChunk(file, "IEND", "");
    return file;
}

} // namespace tidelark
