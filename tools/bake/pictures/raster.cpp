/*
 * Moves pixels between PNG bytes and memory, and prepares clear pixels for filtering.
 */
#include "tools/bake/pictures/raster.h"

#include "platform/codec/png.h"

#include <stb_image.h>

#include <cstring>
#include <stdexcept>

namespace tidelark {

Raster Raster::fromPng(std::string_view png) {
    int width = 0, height = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, so the decoded bytes match
    // the size of `pixels` in the copy below.
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), int(png.size()), &width,
                                             &height, &channels, 4);
    if (!decoded) throw std::runtime_error("not a PNG picture");
    Raster raster(width, height);
    std::memcpy(raster.pixels.data(), decoded, raster.pixels.size() * sizeof(Pixel));
    stbi_image_free(decoded);
    return raster;
}

// Works in place. A filled pixel keeps alpha 0 and so does not serve as a source for the next one,
// which limits the spread to one pixel around the visible shape. Direct neighbours are tried
// before diagonal ones.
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

// The quick writer: a thorough encoder would take most of the bake's time.
std::string Raster::toPng() const {
    return encodePng(width, height, 4,
                     {reinterpret_cast<const uint8_t*>(pixels.data()), pixels.size() * sizeof(Pixel)});
}

} // namespace tidelark
