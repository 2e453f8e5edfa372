#include "tools/bake/pictures/raster.h"

#include <stb_image.h>
#include <zlib.h>

#include <cstring>
#include <stdexcept>

namespace tidelark {
namespace {

std::string bigEndian(uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    return bigEndian(data.size()) + body +
           bigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

std::vector<uint8_t> filteredRows(const Raster& raster) {
    constexpr uint8_t differenceFromLeft = 1;
    const size_t stride = 4 * size_t(raster.width);
    std::vector<uint8_t> rows((stride + 1) * raster.height);
    const auto* from = reinterpret_cast<const uint8_t*>(raster.pixels.data());
    for (uint8_t* to = rows.data(); to != rows.data() + rows.size(); from += stride) {
        *to++ = differenceFromLeft;
        for (size_t i = 0; i < stride; ++i) *to++ = uint8_t(from[i] - (i < 4 ? 0 : from[i - 4]));
    }
    return rows;
}

} // namespace

Raster Raster::fromPng(std::string_view png) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), int(png.size()), &width,
                                             &height, &channels, 4);
    if (!decoded) throw std::runtime_error("not a PNG picture");
    Raster raster(width, height);
    std::memcpy(raster.pixels.data(), decoded, raster.pixels.size() * sizeof(Pixel));
    stbi_image_free(decoded);
    return raster;
}

void Raster::bleedColors() {
    constexpr int neighbours[][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y)[3] != 0) continue;
            for (const auto [dx, dy] : neighbours) {
                if (x + dx < 0 || x + dx >= width || y + dy < 0 || y + dy >= height) continue;
                const Pixel& neighbour = at(x + dx, y + dy);
                if (neighbour[3] == 0) continue;
                at(x, y) = {neighbour[0], neighbour[1], neighbour[2], 0};
                break;
            }
        }
    }
}

// One row filter and zlib's quickest level: a thorough encoder would take most of the bake's time.
std::string Raster::toPng() const {
    const std::vector<uint8_t> rows = filteredRows(*this);
    uLongf packedSize = compressBound(rows.size());
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, rows.data(), rows.size(), Z_BEST_SPEED);
    packed.resize(packedSize);
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1A\n" + pngChunk("IHDR", bigEndian(width) + bigEndian(height) + eightBitRgba) +
           pngChunk("IDAT", packed) + pngChunk("IEND", "");
}

} // namespace tidelark
